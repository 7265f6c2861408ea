#include "export/planpage.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

namespace kelvado {

namespace {

// Type sizes and distances in points (1/72 inch).
constexpr qreal TitlePoints = 18;
constexpr qreal SubtitlePoints = 11;
constexpr qreal DayPoints = 13;
constexpr qreal NamePoints = 10.5;
constexpr qreal GroupPoints = 10;
// Smaller print is hard to read at arm's length in a gym; text is cut short instead.
constexpr qreal SmallestPoints = 6;
constexpr qreal PointStep = 0.25;
constexpr qreal LargestRowPoints = 46;
constexpr qreal RowPaddingPoints = 3;
constexpr qreal ColumnGapPoints = 8;
constexpr qreal DayGapPoints = 14;
// Pictures are asked for at print resolution, not at the device's, which may be far higher.
constexpr qreal PictureDotsPerInch = 300;
constexpr qreal PictureAspect = 4.0 / 3.0;
// The paintable area the sizes above are made for: A4 portrait less 15 mm margins. A smaller
// paper that the print dialog chose gets the same page, shrunk as a whole.
constexpr qreal DesignWidthPoints = 180 / 25.4 * 72;
constexpr qreal DesignHeightPoints = 267 / 25.4 * 72;

QFont pageFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Advances as designed: what was measured is what any resolution shows.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString cutShort(const QString& text, qsizetype length)
{
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length).trimmed() + QChar(0x2026);
}

// Measures text with the metrics of the device that the page goes to.
class Fitter {
public:
    Fitter(const QPaintDevice& device, qreal scale) : m_device(device), m_scale(scale) {}

    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &m_device); }

    bool fits(const PlanPage::Text& text) const
    {
        const QSizeF box = text.box.size();
        const QRectF needed =
            metrics(text.font).boundingRect(QRectF(QPointF(), box), text.flags, text.text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    }

    // The text in the box at the largest size, from the font's own down to the smallest, at
    // which it fits; at the smallest wrapped anywhere, and past that cut short.
    PlanPage::Text fit(const QRectF& box, const QString& text, const QFont& font, int flags) const
    {
        PlanPage::Text fitted{box, text, font, flags};
        const qreal smallest = SmallestPoints * m_scale;
        for (qreal points = font.pointSizeF(); points >= smallest; points -= PointStep * m_scale) {
            fitted.font.setPointSizeF(points);
            if (fits(fitted))
                return fitted;
        }
        fitted.font.setPointSizeF(smallest);
        if ((flags & Qt::TextWordWrap) != 0) {
            fitted.flags |= Qt::TextWrapAnywhere;
            if (fits(fitted))
                return fitted;
        }
        // The longest start of the text that fits with an ellipsis.
        qsizetype low = 0;
        qsizetype high = text.size();
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            fitted.text = cutShort(text, middle);
            if (fits(fitted))
                low = middle;
            else
                high = middle - 1;
        }
        fitted.text = cutShort(text, low);
        if (!fits(fitted))
            fitted.text.clear();
        return fitted;
    }

private:
    const QPaintDevice& m_device;
    qreal m_scale;
};

// Lays a page out from the top down: the header, then the days.
class PageLayout {
public:
    PageLayout(const QPaintDevice& device, const QRectF& area)
        : m_devicePoint(device.logicalDpiY() / 72.0),
          m_scale(std::min({1.0, area.width() / m_devicePoint / DesignWidthPoints,
                            area.height() / m_devicePoint / DesignHeightPoints})),
          m_pt(m_devicePoint * m_scale),
          m_fitter(device, m_scale),
          m_area(area)
    {
    }

    // The title; below it the preset on the left and the date on the right, then the goal; then
    // a rule.
    void layOutHeader(const QString& split, const QString& goal, QDate date)
    {
        const QFont titleFont = font(TitlePoints, true);
        const qreal titleHeight = m_fitter.metrics(titleFont).height();
        addText(QRectF(0, m_y, width(), titleHeight), planTitle(),
                titleFont, Qt::AlignLeft | Qt::AlignVCenter);
        m_y += titleHeight + 2 * m_pt;

        const QFont subtitleFont = font(SubtitlePoints, false);
        const qreal subtitleHeight = m_fitter.metrics(subtitleFont).height();
        const QString dateText = pageDate(date);
        qreal dateWidth = 0;
        if (!dateText.isEmpty()) {
            const qreal advance = m_fitter.metrics(subtitleFont).horizontalAdvance(dateText);
            dateWidth = std::min(width() / 2, std::ceil(advance) + m_pt);
        }
        // In reading order, so that text taken from the PDF reads as the page does.
        if (!split.isEmpty()) {
            const qreal splitWidth =
                width() - dateWidth - (dateWidth > 0 ? 2 * ColumnGapPoints * m_pt : 0);
            addText(QRectF(0, m_y, splitWidth, subtitleHeight), split, subtitleFont,
                    Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (!dateText.isEmpty()) {
            addText(QRectF(width() - dateWidth, m_y, dateWidth, subtitleHeight), dateText,
                    subtitleFont, Qt::AlignRight | Qt::AlignVCenter);
        }
        m_y += subtitleHeight;
        if (!goal.isEmpty()) {
            m_y += m_pt;
            addText(QRectF(0, m_y, width(), subtitleHeight), goal, subtitleFont,
                    Qt::AlignLeft | Qt::AlignVCenter);
            m_y += subtitleHeight;
        }
        m_y += 4 * m_pt;
        addRule(1.2 * m_pt);
        m_y += 12 * m_pt;
    }

    // Each day under its title, one row per exercise: number, picture (when some row has one),
    // name, prescription and muscle group; under the rows, the day's estimated time. The days
    // share what the header and the foot leave; all rows are equally high.
    void layOutDays(const std::vector<PlanSheet::Day>& days, const PictureProvider& pictures,
                    qreal footHeight)
    {
        const QFont dayFont = font(DayPoints, true);
        const qreal dayHeight = m_fitter.metrics(dayFont).height();
        const QFont durationFont = font(GroupPoints, false);
        const qreal durationHeight = m_fitter.metrics(durationFont).height();
        const qreal dayRule = 0.6 * m_pt;
        const auto dayCount = static_cast<qreal>(days.size());
        std::size_t rowCount = 0;
        std::size_t longestDay = 0;
        for (const PlanSheet::Day& day : days) {
            rowCount += day.rows.size();
            longestDay = std::max(longestDay, day.rows.size());
        }
        const qreal rowSpace = m_area.height() - m_y - footHeight
            - dayCount * (dayHeight + 2 * m_pt + dayRule + durationHeight + 2 * m_pt)
            - std::max<qreal>(0, dayCount - 1) * DayGapPoints * m_pt;
        const qreal rowHeight = rowCount == 0
            ? 0
            : std::clamp(rowSpace / static_cast<qreal>(rowCount), 0.0, LargestRowPoints * m_pt);
        const qreal padding = std::min(RowPaddingPoints * m_pt, rowHeight / 4);
        const qreal cellHeight = rowHeight - 2 * padding;
        const QSizeF pictureCell(cellHeight * PictureAspect, cellHeight);
        const std::map<PictureId, QImage> images = renderedPictures(days, pictures, pictureCell);
        const bool anyPicture = std::any_of(images.begin(), images.end(), [](const auto& entry) {
            return !entry.second.isNull();
        });

        const qreal gap = ColumnGapPoints * m_pt;
        const QFont numberFont = font(NamePoints, true);
        const QFont nameFont = font(NamePoints, false);
        const QFont groupFont = font(GroupPoints, false);
        const qreal numberWidth =
            std::ceil(m_fitter.metrics(numberFont).horizontalAdvance(
                QStringLiteral("%1.").arg(std::max<std::size_t>(longestDay, 9))))
            + m_pt;
        const QFontMetricsF groupMetrics = m_fitter.metrics(groupFont);
        qreal groupWidth = 0;
        qreal prescriptionWidth = 0;
        for (const PlanSheet::Day& day : days) {
            for (const PlanSheet::Row& row : day.rows) {
                groupWidth = std::max(groupWidth, groupMetrics.horizontalAdvance(row.group));
                prescriptionWidth =
                    std::max(prescriptionWidth, groupMetrics.horizontalAdvance(row.prescription));
            }
        }
        groupWidth = std::min(std::ceil(groupWidth) + m_pt, width() / 4);
        prescriptionWidth = std::min(std::ceil(prescriptionWidth) + m_pt, width() / 3);
        const qreal pictureLeft = numberWidth + gap;
        const qreal nameLeft = anyPicture ? pictureLeft + pictureCell.width() + gap : pictureLeft;
        const qreal groupLeft = width() - groupWidth;
        const qreal prescriptionLeft =
            prescriptionWidth > m_pt ? groupLeft - gap - prescriptionWidth : groupLeft;
        const qreal nameWidth = std::max<qreal>(0, prescriptionLeft - gap - nameLeft);

        constexpr int CellFlags = Qt::AlignLeft | Qt::AlignVCenter;
        for (std::size_t dayIndex = 0; dayIndex < days.size(); ++dayIndex) {
            const PlanSheet::Day& day = days[dayIndex];
            addText(QRectF(0, m_y, width(), dayHeight), day.title, dayFont, CellFlags);
            m_y += dayHeight + 2 * m_pt;
            addRule(dayRule);

            for (std::size_t index = 0; index < day.rows.size(); ++index) {
                const PlanSheet::Row& row = day.rows[index];
                const qreal top = m_y + padding;
                addText(QRectF(0, top, numberWidth, cellHeight),
                        QStringLiteral("%1.").arg(index + 1), numberFont,
                        Qt::AlignRight | Qt::AlignVCenter);
                if (row.picture) {
                    const QImage& image = images.at(*row.picture);
                    if (!image.isNull())
                        addPicture(QRectF(QPointF(pictureLeft, top), pictureCell), image);
                }
                addText(QRectF(nameLeft, top, nameWidth, cellHeight), row.name, nameFont,
                        CellFlags | Qt::TextWordWrap);
                if (!row.prescription.isEmpty()) {
                    addText(QRectF(prescriptionLeft, top, prescriptionWidth, cellHeight),
                            row.prescription, groupFont, CellFlags | Qt::TextWordWrap);
                }
                addText(QRectF(groupLeft, top, groupWidth, cellHeight), row.group, groupFont,
                        CellFlags | Qt::TextWordWrap);
                m_y += rowHeight;
                // Between rows, on the line where one ends and the next begins.
                if (index + 1 < day.rows.size())
                    rules.emplace_back(0, m_y - 0.15 * m_pt, width(), 0.3 * m_pt);
            }
            m_y += 2 * m_pt;
            if (!day.duration.isEmpty())
                addText(QRectF(0, m_y, width(), durationHeight), day.duration, durationFont, CellFlags);
            m_y += durationHeight;
            if (dayIndex + 1 < days.size())
                m_y += DayGapPoints * m_pt;
        }
    }

    // The foot's height for text: a rule and the text, wrapped to the page's width.
    qreal footHeight(const QString& text) const
    {
        if (text.isEmpty())
            return 0;
        const QRectF needed = m_fitter.metrics(font(GroupPoints, false))
                                  .boundingRect(QRectF(0, 0, width(), m_area.height()),
                                                Qt::AlignLeft | Qt::TextWordWrap, text);
        return std::ceil(needed.height()) + 4 * m_pt;
    }

    // The foot at the bottom of the page: a rule and the text.
    void layOutFoot(const QString& text)
    {
        if (text.isEmpty())
            return;
        const qreal height = footHeight(text);
        m_y = std::max(m_y, m_area.height() - height);
        addRule(0.6 * m_pt);
        m_y += 4 * m_pt - 0.6 * m_pt;
        addText(QRectF(0, m_y, width(), m_area.height() - m_y), text, font(GroupPoints, false),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }

    std::vector<PlanPage::Text> texts;
    std::vector<PlanPage::Picture> pictures;
    std::vector<QRectF> rules;

private:
    qreal width() const { return m_area.width(); }

    QFont font(qreal points, bool bold) const { return pageFont(points * m_scale, bold); }

    void addText(const QRectF& box, const QString& text, const QFont& font, int flags)
    {
        texts.push_back(m_fitter.fit(box, text, font, flags));
    }

    // The image at its own aspect ratio, as large as the cell allows, in the cell's middle.
    void addPicture(const QRectF& cell, const QImage& image)
    {
        const QSizeF size = QSizeF(image.size()).scaled(cell.size(), Qt::KeepAspectRatio);
        const QPointF corner(cell.left() + (cell.width() - size.width()) / 2,
                             cell.top() + (cell.height() - size.height()) / 2);
        pictures.push_back({QRectF(corner, size), image});
    }

    // A rule across the page at the current height, which then moves below it.
    void addRule(qreal thickness)
    {
        rules.emplace_back(0, m_y, width(), thickness);
        m_y += thickness;
    }

    // Each row's picture, asked for once at print resolution.
    std::map<PictureId, QImage> renderedPictures(const std::vector<PlanSheet::Day>& days,
                                                 const PictureProvider& provider, QSizeF cell) const
    {
        std::map<PictureId, QImage> images;
        const QSize request =
            (cell * (PictureDotsPerInch / 72.0 / m_devicePoint)).toSize().expandedTo(QSize(1, 1));
        for (const PlanSheet::Day& day : days) {
            for (const PlanSheet::Row& row : day.rows) {
                if (row.picture && !images.contains(*row.picture))
                    images.emplace(*row.picture,
                                   provider && !cell.isEmpty() ? provider(*row.picture, request)
                                                               : QImage());
            }
        }
        return images;
    }

    qreal m_devicePoint; // one point in the device's pixels
    qreal m_scale;       // of the design, below 1 on paper smaller than it is made for
    qreal m_pt;          // one point of the design in the device's pixels
    Fitter m_fitter;
    QRectF m_area;
    qreal m_y = 0;
};

} // namespace

PlanPage::PlanPage(const PlanSheet& sheet, QDate date, const QPaintDevice& device,
                   const PictureProvider& pictures)
    : m_area(0, 0, device.width(), device.height())
{
    PageLayout layout(device, m_area);
    layout.layOutHeader(sheet.split, sheet.goal, date);
    layout.layOutDays(sheet.days, pictures, layout.footHeight(sheet.setsPerGroup));
    layout.layOutFoot(sheet.setsPerGroup);
    m_texts = std::move(layout.texts);
    m_pictures = std::move(layout.pictures);
    m_rules = std::move(layout.rules);
}

void PlanPage::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Solid black only: grey text and lines break into dots on a printer without greys.
    for (const QRectF& rule : m_rules)
        painter.fillRect(rule, Qt::black);
    for (const Picture& picture : m_pictures)
        painter.drawImage(picture.box, picture.image);
    painter.setPen(Qt::black);
    for (const Text& text : m_texts) {
        painter.setFont(text.font);
        painter.drawText(text.box, text.flags, text.text);
    }
    painter.restore();
}

QString pageDate(QDate date)
{
    if (!date.isValid())
        return {};
    return QLocale(QLocale::Russian, QLocale::Russia)
        .toString(date, QStringLiteral("d MMMM yyyy 'г.'"));
}

} // namespace kelvado
