#include "ui/photoview.h"

#include <QPainter>

namespace kelvado {

PhotoView::PhotoView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // It paints every pixel itself, so a new picture repaints it alone, not the window under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotoView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

QSize PhotoView::sizeHint() const
{
    // Room for a portrait drawing at a size where its details read.
    const int em = fontMetrics().height();
    return QSize(20 * em, 25 * em);
}

QSize PhotoView::minimumSizeHint() const
{
    const int em = fontMetrics().height();
    return QSize(8 * em, 10 * em);
}

void PhotoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_image.isNull())
        return;
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}

} // namespace kelvado
