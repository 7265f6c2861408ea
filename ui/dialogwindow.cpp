/*
 * Builds a dialog from a numbered layout by placing its controls on a client widget of fixed size,
 * measured in the dialog's own font.
 */
#include "ui/dialogwindow.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvado {

DialogWindow::DialogWindow(int layoutId, QWidget* parent)
    : QDialog(parent), m_units(font()), m_layout(new QVBoxLayout(this)), m_client(new QWidget(this))
{
    const DialogTemplate& layout = DialogTemplate::Find(layoutId);
    setWindowTitle(QString::fromUtf16(layout.caption));
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(m_units.ToPixels(layout.size));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Ties the window to its content's size, so the user cannot resize it and it follows when
    // growClientTo enlarges the client.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->addWidget(m_client);
    CreateControls(m_client, layout, m_units);
}

void DialogWindow::setMenuBar(QMenuBar* menuBar)
{
    m_layout->setMenuBar(menuBar);
}

void DialogWindow::growClientTo(const QSize& size)
{
    // Never shrinks either side: 300 by 200 grown to 250 by 240 gives 300 by 240.
    m_client->setFixedSize(m_client->size().expandedTo(size));
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that one is ignored; Ctrl+Enter and the like
    // go to QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        else
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kelvado
