#pragma once

#include <QImage>
#include <QWidget>

namespace kelvado {

// A picture on white, as large as the widget allows, keeping its aspect ratio.
class PhotoView : public QWidget {
    Q_OBJECT

public:
    explicit PhotoView(QWidget* parent = nullptr);

    // The picture shown; a null image shows none.
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace kelvado
