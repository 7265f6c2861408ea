/*
 * Shows text of any length in a frameless area by placing a word-wrapping label in it; the text is
 * held only by that label, which both accessors use directly.
 */
#include "ui/scrollingtext.h"

#include <QLabel>

namespace kelvado {

ScrollingText::ScrollingText(QWidget* parent)
    : QScrollArea(parent), m_label(new QLabel)
{
    m_label->setObjectName(QStringLiteral("text"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    // Markup in the text stays literal: "<b>" appears as typed.
    m_label->setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(m_label);
    // The text sits on the page's own background, like a plain label.
    viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which switches the label's background filling on.
    m_label->setAutoFillBackground(false);
}

QString ScrollingText::text() const
{
    return m_label->text();
}

void ScrollingText::setText(const QString& text)
{
    m_label->setText(text);
}

} // namespace kelvado
