#include "ui/photoview.h"

#include "ui/illustrations.h"

#include <QPainter>

#include <cmath>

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
    m_drawing.reset();
    update();
}

void PhotoView::setDrawing(PictureId picture)
{
    m_image = QImage();
    m_drawing = picture;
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
    QImage shown = m_image;
    QSize fitted;
    if (m_drawing) {
        // Rendered for the device pixels it covers, then drawn one to one.
        const qreal ratio = devicePixelRatioF();
        const QSize pixels(int(std::floor(width() * ratio)), int(std::floor(height() * ratio)));
        shown = Illustrations::BuiltIn().Render(*m_drawing, pixels);
        fitted = (QSizeF(shown.size()) / ratio).toSize();
        shown.setDevicePixelRatio(ratio);
    } else if (!shown.isNull()) {
        fitted = shown.size().scaled(size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    if (shown.isNull())
        return;
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.drawImage(target, shown);
}

} // namespace kelvado
