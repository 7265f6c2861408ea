#pragma once

#include "catalogue/exercise.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace kelvado {

// A picture on white, as large as the widget allows, keeping its aspect ratio: a bitmap, or one
// of the built-in drawings, rendered for the device pixels it covers whenever the picture or
// the size changes. Painting only draws what is ready. Assistive technology sees an image,
// named by its accessible name.
class PhotoView : public QWidget {
    Q_OBJECT

public:
    explicit PhotoView(QWidget* parent = nullptr);

    // The bitmap shown; null when a drawing or nothing is shown.
    const QImage& image() const { return m_bitmap; }
    // The built-in drawing shown, if one is.
    std::optional<PictureId> drawing() const { return m_drawing; }

    // Shows the bitmap; a null image shows nothing.
    void setImage(const QImage& image);
    void setDrawing(PictureId picture);
    void clear();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderDrawing();

    QImage m_bitmap;
    std::optional<PictureId> m_drawing;
    QImage m_rendered; // the drawing at the widget's size in device pixels
};

} // namespace kelvado
