/*
 * Draws each exercise as a name with a right-aligned detail, and works out how large the list must
 * be to show a whole day unclipped. The row delegate and rowSize() share detailRoom(), so the
 * width kept for the detail is the same in painting, in a row's size hint and in the list's own
 * size. The setters store the widest texts and the row count, and updateGeometry() then makes the
 * layout ask for the hints again.
 */
#include "planview/exerciselist.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

namespace kelvado {

namespace {

// Room between a name and its detail, in average character widths.
constexpr int DetailGapCharacters = 3;

// The detail keeps the margin from the row's right end that the style gives text at its left.
int detailMargin(const QWidget* widget)
{
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

int detailRoom(const QFontMetrics& metrics, const QString& detail, const QWidget* widget)
{
    if (detail.isEmpty())
        return 0;
    // With a detail 60 pixels wide, an average character of 7 and a margin of 3, the room is 60 +
    // 3 * 7 + 3 = 84 pixels.
    return metrics.horizontalAdvance(detail) + DetailGapCharacters * metrics.averageCharWidth()
        + detailMargin(widget);
}

// Draws a row as the style does, its name cut short only where it would run into the detail,
// which stands right-aligned in the row's text colour.
class ExerciseRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        const QString detail = index.data(ExerciseList::DetailRole).toString();
        const QWidget* widget = row.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &row, widget);
        const int room = detailRoom(row.fontMetrics, detail, widget);
        // Shortened before the style draws the row, because the style knows nothing of the detail
        // and would let a long name run under it. In a text area of 200 pixels with 84 kept for
        // the detail, the name gets 116.
        row.text = row.fontMetrics.elidedText(row.text, Qt::ElideRight, text.width() - room);
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

        if (detail.isEmpty())
            return;
        const bool selected = row.state & QStyle::State_Selected;
        // The palette group follows the row's state, so the detail changes colour with a disabled
        // list or an inactive window.
        const QPalette::ColorGroup group = row.state & QStyle::State_Enabled
            ? (row.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive)
            : QPalette::Disabled;
        // The same painter goes on to draw other rows, so the font and pen set here must be
        // undone.
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(text.adjusted(0, 0, -detailMargin(widget), 0),
                          Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, detail);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += detailRoom(option.fontMetrics, index.data(ExerciseList::DetailRole).toString(),
                                    option.widget);
        return size;
    }
};

} // namespace

ExerciseList::ExerciseList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // The view may take one row's size for all of them, which holds because each row is a single
    // line in the same font.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new ExerciseRowDelegate(this));
}

void ExerciseList::setWidestName(const QString& name)
{
    m_widestName = name;
    updateGeometry();
}

void ExerciseList::setWidestDetail(const QString& detail)
{
    m_widestDetail = detail;
    updateGeometry();
}

void ExerciseList::setVisibleRows(int rows)
{
    m_visibleRows = rows;
    updateGeometry();
}

QSize ExerciseList::rowSize() const
{
    // Measured as the list's own delegate measures a row, so that the widest name fits exactly.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // There is no index to fill the option from, so the text and its flag are set by hand; without
    // HasDisplay the style would leave the text out of the measure.
    option.text = m_widestName;
    option.features |= QStyleOptionViewItem::HasDisplay;
    QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    size.rwidth() += detailRoom(option.fontMetrics, m_widestDetail, this);
    return size;
}

QSize ExerciseList::minimumSizeHint() const
{
    const QSize row = rowSize();
    const int frame = 2 * frameWidth();
    // Six rows of 20 pixels in a frame 1 pixel thick give a height of 6 * 20 + 2 = 122.
    return QSize(row.width() + frame, row.height() * m_visibleRows + frame);
}

QSize ExerciseList::sizeHint() const
{
    return minimumSizeHint();
}

} // namespace kelvado
