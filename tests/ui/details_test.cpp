/*
 * Drives the details window through a fixture that holds a plan, a test environment and four
 * made-up exercises. A test writes the bitmaps it wants, opens the window for an exercise id,
 * steps it with timer ticks and repaints, and reads the picture control back. Failed loads show up
 * in the recorded prompts, so image and message list together tell what happened. Bitmaps meant
 * for the first paint are written before the window opens, because painting reads them from disk.
 */
#include "uitesting.h"

#include "ui/photoview.h"
#include "ui/proginfo.h"
#include "ui/scrollingtext.h"

#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

#include <optional>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

Exercise MakeExercise(std::u16string name, std::int32_t group, std::u16string variants,
                      std::vector<PictureId> pictures)
{
    Exercise exercise;
    exercise.name = std::move(name);
    // Reads exercise.name, not the parameter, which was moved from on the line above and need not
    // hold the text any more.
    exercise.description = u"Описание упражнения " + exercise.name;
    exercise.effect = u"Воздействие";
    exercise.variants = std::move(variants);
    exercise.group = group;
    exercise.pictures = std::move(pictures);
    return exercise;
}

// Ids of the catalogue below. Their pictures have no built-in drawings, so that the photo files
// alone decide what is shown.
constexpr ExerciseId WithEverything = 0;
// Each id is the position at which the fixture appends its exercise, so these constants and the
// order of the append calls must change together.
constexpr ExerciseId WithoutVariants = 1;
constexpr ExerciseId WithoutPictures = 2;
constexpr ExerciseId OnePicture = 3;

// A plan whose catalogue holds one exercise of each kind the details window tells apart.
struct DetailsFixture {
    DetailsFixture() : plan(storedSplit, test.environment.settingsFolder, test.prompts)
    {
        plan.catalogue.append(MakeExercise(u"Сгибания рук со штангой", 2, u"Хватом уже плеч.", {400, 401}));
        plan.catalogue.append(MakeExercise(u"Приседания", 9, u"", {402, 403}));
        plan.catalogue.append(MakeExercise(u"Мертвая тяга", 7, u"С гантелями.", {}));
        plan.catalogue.append(MakeExercise(u"Шраги с гантелями", 8, u"", {454}));
    }

    // Replaces the window of an earlier call. The new window is built first and the old one
    // deleted after that, so references and child pointers taken from the old window dangle.
    ProgInfo& Open(ExerciseId id)
    {
        window = std::make_unique<ProgInfo>(plan, id, test.environment);
        window->show();
        return *window;
    }

    // Takes the file number, not the picture id: picture 400 is looked up as 301. The bitmap has
    // one colour throughout, so a single pixel identifies it. A failed QVERIFY leaves only this
    // helper; the test goes on.
    void WritePhoto(int number, Qt::GlobalColor color) const
    {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(color);
        QVERIFY(image.save(QDir(test.photoFolder()).filePath(QStringLiteral("%1.bmp").arg(number)), "BMP"));
    }

    QString PhotoFile(int number) const
    {
        return QDir(test.photoFolder()).filePath(QStringLiteral("%1.bmp").arg(number));
    }

    QTabBar* tabs() const { return window->findChild<QTabBar*>("pageTabs"); }

    QStringList TabTitles() const
    {
        QStringList titles;
        for (int tab = 0; tab < tabs()->count(); ++tab)
            titles.append(tabs()->tabText(tab));
        return titles;
    }

    // The colour the picture control shows, or nothing when it shows none.
    QColor Shown() const
    {
        const QImage& image = window->findChild<PhotoView*>("picture")->image();
        return image.isNull() ? QColor() : image.pixelColor(0, 0);
    }

    // Declared before plan, whose constructor receives the settings folder, the prompts and
    // storedSplit. Members are destroyed in reverse order, so the window goes first, then the
    // plan, then the environment.
    TestEnvironment test;
    SplitType storedSplit = SplitType::Random;
    TrainingPlan plan;
    std::unique_ptr<ProgInfo> window;
};

} // namespace

// A slot with a _data twin runs once for each row of that table. The fixture is local to a test
// function, so no window or message list carries over.
class DetailsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pagesFollowTheExercise_data();
    void pagesFollowTheExercise();
    void descriptionPageShowsTheTexts();
    void photosCycleEverySecond();
    void onePictureStaysOnIt();
    void photoFileIsNumberedFromOne_data();
    void photoFileIsNumberedFromOne();
    void unreadablePhotosAreReported_data();
    void unreadablePhotosAreReported();
    void firstExerciseAnimatesItsDrawings();
    void missingPhotoIsReportedOnce_data();
    void missingPhotoIsReportedOnce();
    void reportsNeverStack();
};

void DetailsTest::pagesFollowTheExercise_data()
{
    QTest::addColumn<ExerciseId>("id");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("variants and pictures")
        << WithEverything << QStringList{"Описание", "Варианты", "Фото"};
    QTest::newRow("no variants") << WithoutVariants << QStringList{"Описание", "Фото"};
    QTest::newRow("no pictures") << WithoutPictures << QStringList{"Описание", "Варианты"};
}

void DetailsTest::pagesFollowTheExercise()
{
    QFETCH(ExerciseId, id);
    QFETCH(QStringList, titles);
    DetailsFixture f;
    ProgInfo& window = f.Open(id);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(f.TabTitles(), titles);
    QCOMPARE(f.tabs()->currentIndex(), 0);
    QVERIFY(window.findChild<QWidget*>("descriptionPage")->isVisible());
    for (const char* page : {"variantsPage", "photoPage"}) {
        if (auto* widget = window.findChild<QWidget*>(page))
            QVERIFY(!widget->isVisible());
    }

    // No photo file exists: only a window with a photo page reads one and reports it.
    window.repaint();
    const std::vector<PictureId>& pictures = f.plan.catalogue.at(id).pictures;
    if (titles.contains(QStringLiteral("Фото"))) {
        // The file number is the picture id minus 99: picture 400 gives 301.bmp, and 402 of the
        // exercise without variants gives 303.bmp.
        const QString firstPhoto = QStringLiteral("Failed load ") + f.PhotoFile(pictures.front() - 99);
        QTRY_VERIFY(f.test.prompts.messages.contains(firstPhoto));
    } else {
        // A report could still be waiting in the event queue, so the queue is drained before the
        // list counts as empty.
        QVERIFY(ProcessEventsUntilIdle());
        QVERIFY(f.test.prompts.messages.isEmpty());
    }
}

void DetailsTest::descriptionPageShowsTheTexts()
{
    DetailsFixture f;
    ProgInfo& window = f.Open(WithEverything);
    QCOMPARE(window.findChild<QLabel*>("exerciseName")->text(), QStringLiteral("Сгибания рук со штангой"));
    QCOMPARE(window.findChild<QLabel*>("groupName")->text(), QStringLiteral("Бицепс"));
    QCOMPARE(window.findChild<ScrollingText*>("description")->text(),
             QStringLiteral("Описание упражнения Сгибания рук со штангой"));
    QCOMPARE(window.findChild<ScrollingText*>("variants")->text(), QStringLiteral("Хватом уже плеч."));
}

void DetailsTest::photosCycleEverySecond()
{
    DetailsFixture f;
    f.WritePhoto(301, Qt::red);
    f.WritePhoto(302, Qt::green);
    ProgInfo& window = f.Open(WithEverything);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The photo page is hidden behind the description page and still follows the timer.
    QTRY_COMPARE(f.Shown(), QColor(Qt::red));
    // Nothing calls OnTimer up to here, so the change must come from the window's own timer; 3000
    // ms leaves room for a late tick.
    QTRY_COMPARE_WITH_TIMEOUT(f.Shown(), QColor(Qt::green), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(f.Shown(), QColor(Qt::red), 3000);

    f.tabs()->setCurrentIndex(2);
    QVERIFY(window.findChild<QWidget*>("photoPage")->isVisible());
    QVERIFY(!window.findChild<QWidget*>("descriptionPage")->isVisible());
    // The window's timer keeps running, so either colour may be showing by now, and the checks
    // below are relative to this one.
    const QColor before = f.Shown();
    // The test processes no events between these calls and the reads of the picture, so OnTimer
    // itself must load the new photo before it returns. With two pictures the second tick leads
    // back to the first.
    window.OnTimer();
    QVERIFY(f.Shown() != before);
    window.OnTimer();
    QCOMPARE(f.Shown(), before);

    // Every paint reads the file anew.
    f.WritePhoto(before == QColor(Qt::red) ? 301 : 302, Qt::blue);
    // Without a tick, only this repaint can bring up the blue that was just written over the file
    // now showing.
    window.repaint();
    QCOMPARE(f.Shown(), QColor(Qt::blue));
    QVERIFY(f.test.prompts.messages.isEmpty());
}

// With a single picture a tick has nothing to move on to, yet it still reads the file again, as
// the change from yellow to cyan shows.
void DetailsTest::onePictureStaysOnIt()
{
    DetailsFixture f;
    f.WritePhoto(355, Qt::yellow);
    ProgInfo& window = f.Open(OnePicture);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(f.Shown(), QColor(Qt::yellow));
    window.OnTimer();
    window.OnTimer();
    QCOMPARE(f.Shown(), QColor(Qt::yellow));
    f.WritePhoto(355, Qt::cyan);
    window.OnTimer();
    QCOMPARE(f.Shown(), QColor(Qt::cyan));
}

// The rows take both ends and a middle value of the ids with built-in drawings: 100 - 99 = 1, 154
// - 99 = 55, 254 - 99 = 155.
void DetailsTest::photoFileIsNumberedFromOne_data()
{
    QTest::addColumn<PictureId>("picture");
    QTest::addColumn<int>("number");
    QTest::newRow("100") << PictureId{100} << 1;
    QTest::newRow("154") << PictureId{154} << 55;
    QTest::newRow("254") << PictureId{254} << 155;
}

// Without a file the built-in drawing is shown; a file (p - 99).bmp beside the program wins.
void DetailsTest::photoFileIsNumberedFromOne()
{
    QFETCH(PictureId, picture);
    QFETCH(int, number);
    DetailsFixture f;
    f.plan.catalogue.append(MakeExercise(u"Жим", 6, u"", {picture}));
    const auto id = static_cast<ExerciseId>(f.plan.catalogue.size() - 1);

    ProgInfo& builtIn = f.Open(id);
    QVERIFY(QTest::qWaitForWindowExposed(&builtIn));
    auto* view = builtIn.findChild<PhotoView*>("picture");
    QTRY_COMPARE(view->drawing(), std::optional<PictureId>(picture));
    QVERIFY(!f.Shown().isValid());

    f.WritePhoto(number, Qt::magenta);
    // Opening again deletes the first window, so builtIn and view must not be used from here on.
    ProgInfo& present = f.Open(id);
    QVERIFY(QTest::qWaitForWindowExposed(&present));
    QTRY_COMPARE(f.Shown(), QColor(Qt::magenta));
    QVERIFY(!present.findChild<PhotoView*>("picture")->drawing());
    QVERIFY(f.test.prompts.messages.isEmpty());
    QCOMPARE(QDir(PhotoPath(QStringLiteral("/opt/kelvado"), picture)).path(),
             QStringLiteral("/opt/kelvado/%1.bmp").arg(number));
}

// A file that is present but damaged or empty is reported even though pictures 100 and 254 have a
// built-in drawing: the drawing steps in only for an absent file. Pictures 255 and 99 have no
// drawing, so for them the absent file itself is reported.
void DetailsTest::unreadablePhotosAreReported_data()
{
    QTest::addColumn<PictureId>("picture");
    QTest::addColumn<QByteArray>("content"); // of the file (p - 99).bmp; null for none
    QTest::newRow("damaged file, drawing built in") << PictureId{100} << QByteArray("BM not really");
    // An array made from an empty literal is empty but not null, so a file of zero bytes is
    // written here.
    QTest::newRow("empty file, drawing built in") << PictureId{254} << QByteArray("");
    QTest::newRow("no file, no drawing") << PictureId{255} << QByteArray();
    QTest::newRow("no file, picture below the first") << PictureId{99} << QByteArray();
}

void DetailsTest::unreadablePhotosAreReported()
{
    QFETCH(PictureId, picture);
    QFETCH(QByteArray, content);
    DetailsFixture f;
    const QString file = f.PhotoFile(int(picture) - 99);
    if (!content.isNull())
        WriteBytes(file, content);
    f.plan.catalogue.append(MakeExercise(u"Жим", 6, u"", {picture}));
    ProgInfo& window = f.Open(static_cast<ExerciseId>(f.plan.catalogue.size() - 1));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(f.test.prompts.messages, QStringList{QStringLiteral("Failed load ") + file});
    auto* view = window.findChild<PhotoView*>("picture");
    QVERIFY(view->image().isNull());
    QVERIFY(!view->drawing());
}

void DetailsTest::firstExerciseAnimatesItsDrawings()
{
    DetailsFixture f;
    f.plan.catalogue.append(MakeExercise(u"Сгибания рук со штангой", 2, u"", {100, 101}));
    ProgInfo& window = f.Open(static_cast<ExerciseId>(f.plan.catalogue.size() - 1));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This exercise has no variants, so the photo page is tab 1 rather than 2.
    window.findChild<QTabBar*>("pageTabs")->setCurrentIndex(1);
    auto* view = window.findChild<PhotoView*>("picture");

    // Start, then end, then start again, one step a tick.
    QTRY_COMPARE(view->drawing(), std::optional<PictureId>(100));
    const QImage start = view->grab().toImage();
    window.OnTimer();
    QCOMPARE(view->drawing(), std::optional<PictureId>(101));
    const QImage end = view->grab().toImage();
    window.OnTimer();
    QCOMPARE(view->drawing(), std::optional<PictureId>(100));
    QVERIFY(start != end);
    // Both drawings must show visible lines, not just differ. Taking every second pixel both ways
    // samples a quarter of them, so 1/400 of the area is one percent of the samples: a 400 x 400
    // view gives 40000 samples and needs more than 400 that are not white.
    for (const QImage& shown : {start, end}) {
        int drawn = 0;
        for (int y = 0; y < shown.height(); y += 2) {
            for (int x = 0; x < shown.width(); x += 2)
                drawn += shown.pixelColor(x, y) != QColor(Qt::white);
        }
        QVERIFY(drawn > shown.width() * shown.height() / 400);
    }
    QVERIFY(f.test.prompts.messages.isEmpty());
}

void DetailsTest::missingPhotoIsReportedOnce_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("description visible") << 0;
    QTest::newRow("variants visible") << 1;
    QTest::newRow("photo visible") << 2;
}

void DetailsTest::missingPhotoIsReportedOnce()
{
    QFETCH(int, page);
    DetailsFixture f;
    f.WritePhoto(301, Qt::red);
    ProgInfo& window = f.Open(WithEverything);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f.tabs()->setCurrentIndex(page);
    QTRY_COMPARE(f.Shown(), QColor(Qt::red));

    // Picture 401 has neither 302.bmp nor a built-in drawing, so its turn brings a report and an
    // empty picture control.
    const QStringList once{QStringLiteral("Failed load ") + f.PhotoFile(302)};
    window.OnTimer();
    QTRY_COMPARE(f.test.prompts.messages, once);
    QVERIFY(!f.Shown().isValid());

    // Four ticks reach each of the two pictures twice, so the missing one comes up again and must
    // stay silent.
    for (int tick = 0; tick < 4; ++tick) {
        window.OnTimer();
        QVERIFY(ProcessEventsUntilIdle());
    }
    QCOMPARE(f.test.prompts.messages, once);
    // The photo that is there comes back at the next tick that reaches it.
    QTRY_COMPARE(f.Shown(), QColor(Qt::red));
}

void DetailsTest::reportsNeverStack()
{
    DetailsFixture f;
    ProgInfo* window = nullptr;
    // While the first report is open the window repaints and ticks on to the second photo,
    // which is missing too.
    f.test.prompts.whileBoxOpen = [&] {
        window->repaint();
        window->OnTimer();
        QCoreApplication::processEvents();
        window->repaint();
        QCoreApplication::processEvents();
    };
    // The hook uses window, which is set only when Open returns, so the first report has to come
    // from a later event, not from inside show().
    window = &f.Open(WithEverything);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(f.test.prompts.messages.size(), 1);
    // A depth of 1 means that no box opened on top of another, although the hook ticked on to the
    // second missing photo.
    QCOMPARE(f.test.prompts.deepestNesting, 1);

    // Closed, the second missing photo gets its own report at its next paint, and no more.
    window->repaint();
    QTRY_COMPARE(f.test.prompts.messages.size(), 2);
    for (int tick = 0; tick < 4; ++tick) {
        window->OnTimer();
        QVERIFY(ProcessEventsUntilIdle());
    }
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    QCOMPARE(f.test.prompts.messages,
             (QStringList{QStringLiteral("Failed load ") + f.PhotoFile(301),
                          QStringLiteral("Failed load ") + f.PhotoFile(302)}));
    QCOMPARE(f.test.prompts.deepestNesting, 1);
}

QTEST_MAIN(DetailsTest)
#include "details_test.moc"
