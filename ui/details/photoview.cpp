/*
 * Shows one picture centred on white, either a bitmap in m_bitmap or a drawing named by m_drawing
 * with its rendering in m_rendered. The setters replace one state with the other and request a
 * repaint. Drawings are rendered when set or resized, while bitmaps are scaled as they are
 * painted.
 */
#include "details/photoview.h"

#include "details/illustrations.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace kelvado {

namespace {

QAccessibleInterface* photoViewAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("kelvado::PhotoView") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    // Null lets Qt go on to its other accessibility factories for objects of other classes.
    return nullptr;
}

} // namespace

PhotoView::PhotoView(QWidget* parent) : QWidget(parent)
{
    // A static local, so the factory is installed once however many views are made.
    static const bool accessibleAsImage = [] {
        QAccessible::installFactory(photoViewAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsImage);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // It paints every pixel itself, so a new picture repaints it alone, not the window under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotoView::setImage(const QImage& image)
{
    m_bitmap = image;
    m_drawing.reset();
    // paintEvent prefers m_rendered, so a leftover rendering would hide the new bitmap.
    m_rendered = QImage();
    update();
}

void PhotoView::setDrawing(PictureId picture)
{
    if (m_drawing == picture)
        return;
    m_bitmap = QImage();
    m_drawing = picture;
    renderDrawing();
    update();
}

void PhotoView::clear()
{
    setImage(QImage());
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

void PhotoView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_drawing)
        renderDrawing();
}

void PhotoView::renderDrawing()
{
    const qreal ratio = devicePixelRatioF();
    // Rounded down so the drawing never exceeds the widget: 101 wide at ratio 1.25 is 126.25,
    // hence 126 pixels.
    const QSize pixels(int(std::floor(width() * ratio)), int(std::floor(height() * ratio)));
    m_rendered = Illustrations::builtIn().render(*m_drawing, pixels);
    m_rendered.setDevicePixelRatio(ratio);
}

void PhotoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Needed even with no picture, since WA_OpaquePaintEvent stops Qt from clearing the
    // background.
    painter.fillRect(rect(), Qt::white);
    QSize fitted;
    const QImage* shown = nullptr;
    if (!m_rendered.isNull()) {
        // Rendered for the device pixels it covers: drawn one to one.
        shown = &m_rendered;
        fitted = m_rendered.deviceIndependentSize().toSize();
    } else if (!m_bitmap.isNull()) {
        shown = &m_bitmap;
        // A 400 by 200 bitmap in a 300 by 300 widget becomes 300 by 150.
        fitted = m_bitmap.size().scaled(size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    if (shown == nullptr)
        return;
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.drawImage(target, *shown);
}

} // namespace kelvado
