/*
 * Sizes a window from its layout's current needs, bounded by the screen.
 */
#include "common/windowsize.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace kelvado {

void resizeToContent(QWidget* window)
{
    if (QLayout* layout = window->layout())
        layout->activate();
    QSize size = window->sizeHint();
    if (const QScreen* screen = window->screen())
        size = size.boundedTo(screen->availableSize());
    // The minimum is applied last, so it wins over the screen's limit.
    window->resize(size.expandedTo(window->minimumSize()));
}

} // namespace kelvado
