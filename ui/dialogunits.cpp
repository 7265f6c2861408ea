/*
 * Measures a font once and scales dialog units by the result, rounding to whole pixels only at the
 * end.
 */
#include "ui/dialogunits.h"

#include <QFontMetricsF>
#include <QStringView>

#include <cmath>

namespace kelvado {

namespace {

constexpr QStringView Alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

} // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    m_baseX = metrics.horizontalAdvance(Alphabet.toString()) / static_cast<double>(Alphabet.size());
    m_baseY = std::ceil(metrics.height());
}

int DialogUnits::ToX(int units) const
{
    return static_cast<int>(std::lround(units * m_baseX / 4.0));
}

int DialogUnits::ToY(int units) const
{
    return static_cast<int>(std::lround(units * m_baseY / 8.0));
}

QRect DialogUnits::ToPixels(const QRect& rect) const
{
    // With m_baseX 5.5, x 1 and width 1 give edges 1 and 3, so 2 pixels; converting the width
    // alone would give 1 and leave a gap before a neighbour at x 2.
    const int left = ToX(rect.x());
    const int top = ToY(rect.y());
    const int right = ToX(rect.x() + rect.width());
    const int bottom = ToY(rect.y() + rect.height());
    return QRect(left, top, right - left, bottom - top);
}

QSize DialogUnits::ToPixels(const QSize& size) const
{
    return QSize(ToX(size.width()), ToY(size.height()));
}

} // namespace kelvado
