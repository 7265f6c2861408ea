#pragma once

#include "ui/dialoglayout.h"
#include "ui/dialogtemplate.h"
#include "ui/dialogunits.h"

#include <QDialog>

class QMenuBar;
class QVBoxLayout;

namespace kelvado {

// A window built from a numbered dialog layout. Its controls sit on a client area of the
// layout's size, below the menu bar if it has one. Enter confirms (or presses the push button
// that has the focus) and Escape cancels, as on the original platform.
class DialogWindow : public QDialog {
    Q_OBJECT

public:
    DialogWindow(int layoutId, QWidget* parent);

    QWidget* client() const { return m_client; }
    const DialogUnits& units() const { return m_units; }

    template <typename Widget>
    Widget* Control(int id) const
    {
        return FindControl<Widget>(m_client, id);
    }

protected:
    void setMenuBar(QMenuBar* menuBar);
    // Enlarges the client area to at least size, for content that needs more than the layout.
    void growClientTo(const QSize& size);
    void keyPressEvent(QKeyEvent* event) override;

private:
    DialogUnits m_units;
    QVBoxLayout* m_layout;
    QWidget* m_client;
};

} // namespace kelvado
