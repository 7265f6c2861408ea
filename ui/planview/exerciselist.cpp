#include "planview/exerciselist.h"

#include <QStyle>
#include <QStyleOptionViewItem>

namespace kelvado {

ExerciseList::ExerciseList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ExerciseList::setWidestName(const QString& name)
{
    m_widestName = name;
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
    option.text = m_widestName;
    option.features |= QStyleOptionViewItem::HasDisplay;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
}

QSize ExerciseList::minimumSizeHint() const
{
    const QSize row = rowSize();
    const int frame = 2 * frameWidth();
    return QSize(row.width() + frame, row.height() * m_visibleRows + frame);
}

QSize ExerciseList::sizeHint() const
{
    return minimumSizeHint();
}

} // namespace kelvado
