#include "details/illustrations.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTextStream>

namespace kelvado {

namespace {

// Room for the rendered drawings of a few windows at a high scale, in KiB.
constexpr int RenderedCacheKiB = 64 * 1024;

QImage onWhite(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Rendered by the image reader: an SVG at exactly the size asked for, through Qt SVG's image
// plugin, which is only loaded when the first drawing is shown; a bitmap scaled.
QImage renderDrawing(const QString& path, const QSize& maximum)
{
    QImageReader reader(path);
    const QSize fitted = reader.size().scaled(maximum, Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return {};
    reader.setScaledSize(fitted);
    const QImage drawing = reader.read();
    if (drawing.isNull())
        return {};
    QImage image = onWhite(drawing.size());
    QPainter painter(&image);
    painter.drawImage(0, 0, drawing);
    return image;
}

} // namespace

Illustrations::Illustrations(const QString& folder) : m_folder(folder)
{
    m_rendered.setMaxCost(RenderedCacheKiB);
    QFile table(folder + QStringLiteral("/pictures.tsv"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream lines(&table);
    lines.readLine(); // the column titles
    while (!lines.atEnd()) {
        const QStringList columns = lines.readLine().split(QLatin1Char('\t'));
        bool isNumber = false;
        const int number = columns.value(0).toInt(&isNumber);
        if (isNumber && columns.size() > 1 && !columns[1].isEmpty())
            m_files.insert(number, columns[1]);
    }
}

Illustrations& Illustrations::builtIn()
{
    static Illustrations builtIn(QStringLiteral(":/illustrations"));
    return builtIn;
}

bool Illustrations::has(PictureId picture) const
{
    return m_files.contains(PictureNumber(picture));
}

QImage Illustrations::render(PictureId picture, const QSize& maximum)
{
    const auto file = m_files.constFind(PictureNumber(picture));
    if (file == m_files.constEnd() || maximum.isEmpty())
        return {};
    const quint64 key = (quint64(picture) << 40) | (quint64(maximum.width() & 0xFFFFF) << 20)
        | quint64(maximum.height() & 0xFFFFF);
    if (const QImage* rendered = m_rendered.object(key))
        return *rendered;

    QImage image = renderDrawing(m_folder + QLatin1Char('/') + *file, maximum);
    if (!image.isNull())
        m_rendered.insert(key, new QImage(image), qMax(1, int(image.sizeInBytes() / 1024)));
    return image;
}

} // namespace kelvado
