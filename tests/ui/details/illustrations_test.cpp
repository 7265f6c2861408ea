#include "catalogue/catalogueloader.h"
#include "catalogue/resourcestore.h"
#include "details/illustrations.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <set>

using namespace kelvado;

namespace {

// The share of pixels that are not white, in thousandths.
int InkPerMille(const QImage& image)
{
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ink += (line[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return int(ink * 1000 / (qint64(image.width()) * image.height()));
}

// Whether the outermost row and column of pixels on every side are white (or nearly so).
bool BorderIsWhite(const QImage& image)
{
    const auto white = [&image](int x, int y) { return qGray(image.pixel(x, y)) >= 240; };
    for (int x = 0; x < image.width(); ++x)
        if (!white(x, 0) || !white(x, image.height() - 1))
            return false;
    for (int y = 0; y < image.height(); ++y)
        if (!white(0, y) || !white(image.width() - 1, y))
            return false;
    return true;
}

} // namespace

class IllustrationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureHasADrawing_data();
    void everyPictureHasADrawing();
    void picturesOutsideTheCatalogueHaveNone();
    void pairsShareOneCanvas();
    void teamDrawingsKeepAMargin();
};

void IllustrationsTest::everyPictureHasADrawing_data()
{
    QTest::addColumn<QSize>("maximum");
    QTest::newRow("thumbnail") << QSize(90, 90);
    QTest::newRow("photo page at scale 2") << QSize(800, 1000);
}

void IllustrationsTest::everyPictureHasADrawing()
{
    QFETCH(QSize, maximum);
    Illustrations& drawings = Illustrations::builtIn();
    for (int picture = 100; picture <= 254; ++picture) {
        const QString what = QString::number(picture);
        QVERIFY2(drawings.has(PictureId(picture)), qPrintable(what));
        const QImage image = drawings.render(PictureId(picture), maximum);
        QVERIFY2(!image.isNull(), qPrintable(what));
        // As large as fits: one side fills the room, the other stays within it.
        QVERIFY2(image.width() <= maximum.width() && image.height() <= maximum.height(), qPrintable(what));
        QVERIFY2(image.width() >= maximum.width() - 1 || image.height() >= maximum.height() - 1,
                 qPrintable(what));
        // A line drawing: some ink on a mostly white page.
        const int ink = InkPerMille(image);
        QVERIFY2(ink >= 10 && ink <= 600, qPrintable(what + QStringLiteral(": ") + QString::number(ink)));
    }
}

void IllustrationsTest::picturesOutsideTheCatalogueHaveNone()
{
    Illustrations& drawings = Illustrations::builtIn();
    for (int picture : {0, 99, 255, 65535}) {
        QVERIFY(!drawings.has(PictureId(picture)));
        QVERIFY(drawings.render(PictureId(picture), QSize(100, 100)).isNull());
    }
    QVERIFY(drawings.render(100, QSize(0, 100)).isNull());
    QVERIFY(Illustrations(QStringLiteral(":/no/such/folder")).render(100, QSize(100, 100)).isNull());
}

// The start and end drawings of an exercise are drawn on one canvas, so that switching between
// them animates the movement instead of jumping.
void IllustrationsTest::pairsShareOneCanvas()
{
    Catalogue catalogue;
    QVERIFY(LoadCatalogue(catalogue, EmbeddedResources()));
    Illustrations& drawings = Illustrations::builtIn();
    int pairs = 0;
    for (std::size_t id = 0; id < catalogue.size(); ++id) {
        const std::vector<PictureId>& pictures = catalogue.at(id).pictures;
        if (pictures.size() != 2)
            continue;
        ++pairs;
        const QSize room(1000, 1000);
        const QImage start = drawings.render(pictures[0], room);
        QVERIFY(!start.isNull());
        QCOMPARE(drawings.render(pictures[1], room).size(), start.size());
    }
    QCOMPARE(pairs, 65);
}

// The drawings the team made or changed (files named e…) keep a margin from their canvas edge:
// plates and machines cut off by the edge were faults of some source drawings.
void IllustrationsTest::teamDrawingsKeepAMargin()
{
    QFile table(QStringLiteral(":/illustrations/pictures.tsv"));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    table.readLine(); // the header
    Illustrations& drawings = Illustrations::builtIn();
    int checked = 0;
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().trimmed().split('\t');
        if (fields.size() < 2 || !fields[1].startsWith('e'))
            continue;
        const QImage image = drawings.render(PictureId(fields[0].toInt() + 99), QSize(600, 600));
        QVERIFY2(!image.isNull(), fields[1].constData());
        QVERIFY2(BorderIsWhite(image), fields[1].constData());
        ++checked;
    }
    QVERIFY(checked > 0);
}

QTEST_MAIN(IllustrationsTest)
#include "illustrations_test.moc"
