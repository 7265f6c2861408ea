/*
 * Picks, decodes and scales square PNG files on behalf of a QIcon. Painting goes through the same
 * lookup as a pixmap request, so both share one cache of decoded files, keyed by side length. The
 * cache keeps each file at its own size; scaling is done anew per request, and mode and state do
 * not alter the picture.
 */
#include "app/resourceicon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace kelvado {

namespace {

class ResourceIconEngine final : public QIconEngine {
public:
    ResourceIconEngine(QString pattern, QList<int> sizes) : m_pattern(std::move(pattern)), m_sizes(std::move(sizes))
    {
        // Ascending order lets pixmap() stop at the first size that is large enough, and makes
        // back() the largest.
        std::sort(m_sizes.begin(), m_sizes.end());
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The smallest file as large as asked, or else the largest; scaled down to fit.
        int chosen = m_sizes.isEmpty() ? 0 : m_sizes.back();
        for (int candidate : m_sizes) {
            if (candidate >= qMax(size.width(), size.height())) {
                chosen = candidate;
                break;
            }
        }
        // A reference into the map, so the decoded file stays for later requests. A failed read
        // leaves it null and is tried again next time.
        QPixmap& read = m_read[chosen];
        if (read.isNull() && chosen > 0) {
            QImageReader reader(m_pattern.arg(chosen), "png");
            reader.setAutoDetectImageFormat(false);
            read = QPixmap::fromImage(reader.read());
        }
        if (read.isNull() || read.size() == size)
            return read;
        return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // With sizes 16, 32 and 48, a 40x20 request gives 20x20 and a 64x64 one gives 48x48.
        const int side = qMin(size.width(), size.height());
        return QSize(side, side).boundedTo(QSize(m_sizes.back(), m_sizes.back()));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : m_sizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new ResourceIconEngine(*this); }
    QString key() const override { return QStringLiteral("kelvado-resource"); }

private:
    QString m_pattern;
    QList<int> m_sizes;
    std::map<int, QPixmap> m_read;
};

} // namespace

QIcon resourceIcon(const QString& pattern, const QList<int>& sizes)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new ResourceIconEngine(pattern, sizes));
}

} // namespace kelvado
