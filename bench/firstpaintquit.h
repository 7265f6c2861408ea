#pragma once

#include <QObject>

// Ends the modal run of the first dialog to be painted, once that paint has reached the screen,
// by hiding the dialog.
// Installed on the application, it sees the paint events of every widget.
class FirstPaintQuit : public QObject {
public:
    using QObject::QObject;

    // Whether a dialog was painted and its run ended.
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_painted = false;
};
