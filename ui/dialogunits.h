#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace kelvado {

// Converts dialog units to pixels: x from a quarter of the font's average character width,
// y from an eighth of its height. The average width is measured over the Latin alphabet, as the
// dialog manager of the original platform measures it, and kept fractional so that rounding
// never narrows a control below its text.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    double baseX() const { return m_baseX; }
    double baseY() const { return m_baseY; }

    int ToX(int units) const;
    int ToY(int units) const;
    // Each edge is converted on its own, so adjacent rectangles stay adjacent.
    QRect ToPixels(const QRect& rect) const;
    QSize ToPixels(const QSize& size) const;

private:
    double m_baseX;
    double m_baseY;
};

} // namespace kelvado
