#include "firstpaintquit.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_painted && event->type() == QEvent::Paint) {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
            m_painted = true;
            // Queued, so that the whole window is painted and flushed before the run ends. Hiding
            // ends the run without the window's own close handling, which is no part of start-up.
            QMetaObject::invokeMethod(
                dialog,
                [target = QPointer<QDialog>(dialog)] {
                    if (target)
                        target->hide();
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
