#include "details/scrollingtext.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace kelvado {

namespace {

// A line of ordinary Russian prose, whose mean advance stands for a character of the texts.
constexpr QStringView SampleProse =
    u"Сядьте на край скамьи, возьмите гантели нейтральным хватом и медленно поднимите их";

} // namespace

ScrollingText::ScrollingText(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The text sits on the page's own background, like a label.
    viewport()->setAutoFillBackground(false);
}

QString ScrollingText::text() const
{
    return toPlainText();
}

void ScrollingText::setText(const QString& text)
{
    setPlainText(text);
}

QSize ScrollingText::textArea(int characters, int lines) const
{
    const QFontMetricsF metrics(font());
    const double character = metrics.horizontalAdvance(SampleProse.toString()) / SampleProse.size();
    const double margins = 2 * document()->documentMargin() + 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(static_cast<int>(std::ceil(characters * character + margins)) + scrollBar,
                 static_cast<int>(std::ceil(lines * metrics.lineSpacing() + margins)));
}

QSize ScrollingText::sizeHint() const
{
    return textArea(ReadingMeasure, ReadingLines);
}

QSize ScrollingText::minimumSizeHint() const
{
    // Narrower and shorter still reads, one scroll at a time, with room for the scroll bar.
    return textArea(ReadingMeasure / 2, 3).expandedTo(QPlainTextEdit::minimumSizeHint());
}

} // namespace kelvado
