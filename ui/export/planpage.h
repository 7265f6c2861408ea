#pragma once

#include "catalogue/exercise.h"
#include "export/plansheet.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPaintDevice;
class QPainter;

namespace kelvado {

// A small copy of an exercise's picture, drawn at about the given size in pixels; a null image
// when there is none.
using PictureProvider = std::function<QImage(PictureId picture, QSize size)>;

// The printed page of a plan: the title, the preset, the date and the three days with their
// numbered exercises. Laid out once for the paint device it goes to (a QPdfWriter, a QPrinter),
// so that text is measured with that device's metrics, then painted there as real text. Long
// names wrap, then shrink, and only past any real name's length are they cut short, so the page
// always holds the whole plan.
class PlanPage {
public:
    struct Text {
        QRectF box;
        QString text;
        QFont font;
        int flags = 0; // Qt::AlignmentFlag and Qt::TextFlag values, as QPainter::drawText takes
    };
    struct Picture {
        QRectF box; // the image's own aspect ratio, inside its cell
        QImage image;
    };

    // Lays the sheet out to fill the paintable area of device, in the device's pixels with the
    // origin at the area's top-left corner, as a painter on it has them.
    PlanPage(const PlanSheet& sheet, QDate date, const QPaintDevice& device,
             const PictureProvider& pictures = {});

    const QRectF& area() const { return m_area; }
    const std::vector<Text>& texts() const { return m_texts; }
    const std::vector<Picture>& pictures() const { return m_pictures; }
    // Horizontal lines, drawn as filled rectangles.
    const std::vector<QRectF>& rules() const { return m_rules; }

    // Paints the page; painter must be active on a device with the metrics of the one the page
    // was laid out for.
    void paint(QPainter& painter) const;

private:
    QRectF m_area;
    std::vector<Text> m_texts;
    std::vector<Picture> m_pictures;
    std::vector<QRectF> m_rules;
};

// The date as the page shows it, in Russian: "5 марта 2025 г.".
QString pageDate(QDate date);

} // namespace kelvado
