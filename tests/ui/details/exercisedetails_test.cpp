/*
 * Checks the exercise details window: which pages it has, how photos are found, read, moved on and
 * reported, and how diary workouts become a list and a plot. DetailsFixture holds the plan, the
 * photo folders, the fake prompts and the fake diary, and Open builds a window upon them. Photos
 * and workouts meant for the opening therefore have to be in place before Open. Tests move the
 * photos on with showNextPhoto, and reports come through the event loop, so it is run until idle
 * before the messages are compared.
 */
#include "testing/uitesting.h"

#include "details/exercisedetails.h"
#include "details/photos.h"
#include "details/photoview.h"
#include "details/scrollingtext.h"

#include <QAccessible>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QListWidget>
#include <QValueAxis>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <optional>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

Exercise MakeExercise(std::u16string name, MuscleGroup group, std::u16string variants,
                      std::vector<PictureId> pictures)
{
    Exercise exercise;
    exercise.name = std::move(name);
    // Uses exercise.name, because the parameter has already been moved from.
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
// An id is a position in the catalogue, so these numbers have to follow the order in which the
// fixture appends its exercises.
constexpr ExerciseId WithoutVariants = 1;
constexpr ExerciseId WithoutPictures = 2;
constexpr ExerciseId OnePicture = 3;

// A plan whose catalogue holds one exercise of each kind the details window tells apart. Photos
// are looked for in the user's folder, then in the program's; they move on when a test ticks.
struct DetailsFixture {
    DetailsFixture() : plan(std::make_unique<TestRandom>())
    {
        using enum MuscleGroup;
        // A photo file's number is the picture id less 99, so pictures 400 and 401 are looked for
        // as 301.bmp and 302.bmp.
        plan.catalogue.append(MakeExercise(u"Сгибания рук со штангой", Biceps, u"Хватом уже плеч.", {400, 401}));
        plan.catalogue.append(MakeExercise(u"Приседания", Legs, u"", {402, 403}));
        plan.catalogue.append(MakeExercise(u"Мертвая тяга", Back, u"С гантелями.", {}));
        // 454 - 99 = 355, the file that the tests with a single picture write.
        plan.catalogue.append(MakeExercise(u"Шраги с гантелями", Trapezius, u"", {454}));
        QVERIFY(QDir(test.folder.path()).mkdir(QStringLiteral("program")));
        // Appended, so it is searched after the user's folder.
        test.environment.photoFolders.append(programFolder());
    }

    // The reference is good until the next Open, which builds a new window and then destroys this
    // one. The photo is read on the way, so files written later show only after a tick, a change
    // of page or another Open.
    ExerciseDetails& Open(ExerciseId id)
    {
        window = std::make_unique<ExerciseDetails>(plan, id, test.coaching, test.environment);
        window->show();
        return *window;
    }

    QString programFolder() const { return test.folder.filePath(QStringLiteral("program")); }

    // The user's photo file numbered number, or the one beside the program.
    QString PhotoFile(int number, bool program = false) const
    {
        return QDir(program ? programFolder() : test.photoFolder())
            .filePath(QStringLiteral("%1.bmp").arg(number));
    }

    void WritePhoto(int number, Qt::GlobalColor color, bool program = false) const
    {
        // One plain colour for the whole image, so a single pixel tells which file is shown.
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(color);
        QVERIFY(image.save(PhotoFile(number, program), "BMP"));
    }

    // Looked up at each call, because Open replaces the window and its children.
    QTabBar* tabs() const { return window->findChild<QTabBar*>("pageTabs"); }
    PhotoView* view() const { return window->findChild<PhotoView*>("picture"); }

    QStringList TabTitles() const
    {
        QStringList titles;
        for (int tab = 0; tab < tabs()->count(); ++tab)
            titles.append(tabs()->tabText(tab));
        return titles;
    }

    // The colour the picture shows, or nothing when it shows no bitmap.
    QColor Shown() const
    {
        // An invalid colour stands for no bitmap, which is why the tests ask isValid when a
        // drawing or a failed photo is expected.
        const QImage& image = view()->image();
        return image.isNull() ? QColor() : image.pixelColor(0, 0);
    }

    TestEnvironment test;
    TrainingPlan plan;
    // Declared last and so destroyed first, before the plan and the environment that it was given.
    std::unique_ptr<ExerciseDetails> window;
};

QString FailedLoad(const QString& path)
{
    return QStringLiteral("Failed load ") + path;
}

} // namespace

class DetailsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pagesFollowTheExercise_data();
    void pagesFollowTheExercise();
    void descriptionPageShowsTheTexts();
    void photoTimerTicksEverySecond();
    void photosAreReadAtOpeningPageAndTickOnly();
    void onePictureStaysOnIt();
    void photoFileIsNumberedFromOne_data();
    void photoFileIsNumberedFromOne();
    void usersFolderComesFirst_data();
    void usersFolderComesFirst();
    void unreadablePhotosAreReported_data();
    void unreadablePhotosAreReported();
    void firstExerciseAnimatesItsDrawings();
    void photoIsAnImageForAssistiveTechnology();
    void missingPhotoIsReportedOnce_data();
    void missingPhotoIsReportedOnce();
    void reportsNeverStack();
    void historyPageListsAndPlotsTheWorkouts();
    void plotAxisHoldsEveryPointAtRoundTicks();
    void noHistoryNoPage();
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
    ExerciseDetails& window = f.Open(id);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(f.TabTitles(), titles);
    QCOMPARE(f.tabs()->currentIndex(), 0);
    QVERIFY(window.findChild<QWidget*>("descriptionPage")->isVisible());
    // A page that the exercise does not have is missing from the window altogether, so findChild
    // gives null and the loop passes over it.
    for (const char* page : {"variantsPage", "photoPage"}) {
        if (auto* widget = window.findChild<QWidget*>(page))
            QVERIFY(!widget->isVisible());
    }

    // No photo file exists: only a window with a photo page reads one, and reports it.
    QVERIFY(ProcessEventsUntilIdle());
    const std::vector<PictureId>& pictures = f.plan.catalogue.at(id).pictures;
    if (titles.contains(QStringLiteral("Фото"))) {
        // One message although the exercise has two pictures, because opening reads just the
        // first. For pictures 400 and 401 it names 301.bmp.
        QCOMPARE(f.test.prompts.messages,
                 QStringList{FailedLoad(f.PhotoFile(PictureNumber(pictures.front())))});
        QCOMPARE(f.test.prompts.owners, std::vector<QWidget*>{&window});
    } else {
        QVERIFY(f.test.prompts.messages.isEmpty());
    }
}

void DetailsTest::descriptionPageShowsTheTexts()
{
    DetailsFixture f;
    ExerciseDetails& window = f.Open(WithEverything);
    QCOMPARE(window.findChild<QLabel*>("exerciseName")->text(), QStringLiteral("Сгибания рук со штангой"));
    QCOMPARE(window.findChild<QLabel*>("groupName")->text(), QStringLiteral("Бицепс"));
    QCOMPARE(window.findChild<ScrollingText*>("description")->text(),
             QStringLiteral("Описание упражнения Сгибания рук со штангой"));
    QCOMPARE(window.findChild<ScrollingText*>("variants")->text(), QStringLiteral("Хватом уже плеч."));
}

// The program's own period, without waiting for it: a one-second timer that moves the photos on.
void DetailsTest::photoTimerTicksEverySecond()
{
    DetailsFixture f;
    // Puts back the default period in place of the one the test environment uses, under which
    // photos move on only when a test says so.
    f.test.environment.photoPeriod = Environment{}.photoPeriod;
    f.WritePhoto(301, Qt::red);
    f.WritePhoto(302, Qt::green);
    f.Open(WithEverything);
    auto* timer = f.window->findChild<QTimer*>("photoTimer");
    QVERIFY(timer != nullptr);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(f.Shown(), QColor(Qt::red));
    // timeout cannot be emitted directly from outside QTimer, so it is invoked by name. This also
    // checks that the timer is connected to the step to the next photo.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(f.Shown(), QColor(Qt::green));

    // Without pictures there is nothing to move on.
    f.Open(WithoutPictures);
    // Open has replaced the window by now, so the search runs in the new one, not in the one that
    // had a timer.
    QVERIFY(f.window->findChild<QTimer*>("photoTimer") == nullptr);
}

void DetailsTest::photosAreReadAtOpeningPageAndTickOnly()
{
    DetailsFixture f;
    f.WritePhoto(301, Qt::red);
    f.WritePhoto(302, Qt::green);
    ExerciseDetails& window = f.Open(WithEverything);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Read at opening, while the photo page is hidden behind the description page, and moved
    // on by the ticks all the same.
    QCOMPARE(f.Shown(), QColor(Qt::red));
    window.showNextPhoto();
    QCOMPARE(f.Shown(), QColor(Qt::green));
    // After the last picture comes the first: 301, 302, then 301 again.
    window.showNextPhoto();
    QCOMPARE(f.Shown(), QColor(Qt::red));

    // Painting reads nothing: a replaced file shows when the page is shown, or at the next tick.
    f.WritePhoto(301, Qt::blue);
    // repaint paints at once and not at some later event, so the check on the next line comes
    // after a real painting.
    window.repaint();
    QCOMPARE(f.Shown(), QColor(Qt::red));
    // Tabs count from 0: description, variants, photo. Showing the photo page reads the current
    // photo again without moving on.
    f.tabs()->setCurrentIndex(2);
    QVERIFY(window.findChild<QWidget*>("photoPage")->isVisible());
    QVERIFY(!window.findChild<QWidget*>("descriptionPage")->isVisible());
    QCOMPARE(f.Shown(), QColor(Qt::blue));

    // Replaced while 301 is the photo shown, so the new colour can come only from the read made by
    // the next tick.
    f.WritePhoto(302, Qt::yellow);
    window.showNextPhoto();
    QCOMPARE(f.Shown(), QColor(Qt::yellow));
    // A removed file is reported at the tick that reaches it.
    QVERIFY(QFile::remove(f.PhotoFile(301)));
    window.showNextPhoto();
    // A failed read clears the picture; the yellow photo from before must not stay.
    QVERIFY(!f.Shown().isValid());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(f.test.prompts.messages, QStringList{FailedLoad(f.PhotoFile(301))});
}

void DetailsTest::onePictureStaysOnIt()
{
    DetailsFixture f;
    f.WritePhoto(355, Qt::yellow);
    ExerciseDetails& window = f.Open(OnePicture);
    QCOMPARE(f.Shown(), QColor(Qt::yellow));
    window.showNextPhoto();
    window.showNextPhoto();
    QCOMPARE(f.Shown(), QColor(Qt::yellow));
    f.WritePhoto(355, Qt::cyan);
    // With one picture the next one is the same, yet the tick still reads the file again.
    window.showNextPhoto();
    QCOMPARE(f.Shown(), QColor(Qt::cyan));
}

void DetailsTest::photoFileIsNumberedFromOne_data()
{
    QTest::addColumn<PictureId>("picture");
    QTest::addColumn<int>("number");
    // Pictures 100 and 254 are the ends of the range with built-in drawings; 99 and 255 lie just
    // outside it. The number is the id less 99, so 154 gives 55.
    QTest::newRow("100") << PictureId{100} << 1;
    QTest::newRow("154") << PictureId{154} << 55;
    QTest::newRow("254") << PictureId{254} << 155;
}

// Without a file the built-in drawing is shown; a file <p - 99>.bmp wins.
void DetailsTest::photoFileIsNumberedFromOne()
{
    QFETCH(PictureId, picture);
    QFETCH(int, number);
    QCOMPARE(photoFileName(picture), QStringLiteral("%1.bmp").arg(number));
    DetailsFixture f;
    f.plan.catalogue.append(MakeExercise(u"Жим", MuscleGroup::Chest, u"", {picture}));
    // The exercise appended last has the highest id, here 5 - 1 = 4.
    const auto id = static_cast<ExerciseId>(f.plan.catalogue.size() - 1);

    f.Open(id);
    // The view shows either a drawing or a bitmap, so when one is set the other has to be empty.
    QCOMPARE(f.view()->drawing(), std::optional<PictureId>(picture));
    QVERIFY(!f.Shown().isValid());

    f.WritePhoto(number, Qt::magenta);
    // Opened again because the new file would otherwise wait for a tick or a change of page.
    f.Open(id);
    QCOMPARE(f.Shown(), QColor(Qt::magenta));
    QVERIFY(!f.view()->drawing());
    QVERIFY(ProcessEventsUntilIdle());
    QVERIFY(f.test.prompts.messages.isEmpty());
}

void DetailsTest::usersFolderComesFirst_data()
{
    QTest::addColumn<QByteArray>("users");   // the user's file: "red", "damaged" or none
    QTest::addColumn<bool>("program");       // a green file beside the program
    QTest::addColumn<QString>("shown");      // "red", "green" or the failing file
    QTest::newRow("the user's alone") << QByteArray("red") << false << "red";
    QTest::newRow("the program's alone") << QByteArray() << true << "green";
    QTest::newRow("both: the user's") << QByteArray("red") << true << "red";
    // A damaged file in the user's folder is reported, and the good one beside the program does
    // not take its place. Only a missing file lets the search go on.
    QTest::newRow("the user's damaged") << QByteArray("damaged") << true << "user";
}

void DetailsTest::usersFolderComesFirst()
{
    QFETCH(QByteArray, users);
    QFETCH(bool, program);
    QFETCH(QString, shown);
    DetailsFixture f;
    if (users == "red")
        f.WritePhoto(355, Qt::red);
    else if (users == "damaged")
        WriteBytes(f.PhotoFile(355), "BM damaged");
    if (program)
        f.WritePhoto(355, Qt::green, true);

    f.Open(OnePicture);
    QVERIFY(ProcessEventsUntilIdle());
    if (shown == QLatin1String("user")) {
        QVERIFY(!f.Shown().isValid());
        QCOMPARE(f.test.prompts.messages, QStringList{FailedLoad(f.PhotoFile(355))});
    } else {
        QCOMPARE(f.Shown(), QColor(shown == QLatin1String("red") ? Qt::red : Qt::green));
        QVERIFY(f.test.prompts.messages.isEmpty());
    }
}

void DetailsTest::unreadablePhotosAreReported_data()
{
    QTest::addColumn<PictureId>("picture");
    QTest::addColumn<QByteArray>("content"); // of the file <p - 99>.bmp; null for none
    QTest::addColumn<bool>("program");       // the file beside the program, not the user's
    QTest::newRow("damaged file, drawing built in") << PictureId{100} << QByteArray("BM not really") << false;
    QTest::newRow("damaged file beside the program") << PictureId{100} << QByteArray("BM not really") << true;
    QTest::newRow("empty file, drawing built in") << PictureId{254} << QByteArray("") << false;
    QTest::newRow("no file, no drawing") << PictureId{255} << QByteArray() << false;
    // 99 - 99 = 0, so the report is expected to name 0.bmp.
    QTest::newRow("no file, picture below the first") << PictureId{99} << QByteArray() << false;
}

void DetailsTest::unreadablePhotosAreReported()
{
    QFETCH(PictureId, picture);
    QFETCH(QByteArray, content);
    QFETCH(bool, program);
    DetailsFixture f;
    // With no file in either folder the report names the path in the user's folder, so the rows
    // without content leave program false.
    const QString file = f.PhotoFile(PictureNumber(picture), program);
    // Asks for null and not for empty, so that a row can also write a file of no bytes.
    if (!content.isNull())
        WriteBytes(file, content);
    f.plan.catalogue.append(MakeExercise(u"Жим", MuscleGroup::Chest, u"", {picture}));
    f.Open(static_cast<ExerciseId>(f.plan.catalogue.size() - 1));
    QVERIFY(ProcessEventsUntilIdle());
    // A file that is there but cannot be read is reported even when the picture has a drawing. The
    // drawing stands in for a missing file only.
    QCOMPARE(f.test.prompts.messages, QStringList{FailedLoad(file)});
    QVERIFY(f.view()->image().isNull());
    QVERIFY(!f.view()->drawing());
}

void DetailsTest::firstExerciseAnimatesItsDrawings()
{
    DetailsFixture f;
    f.plan.catalogue.append(MakeExercise(u"Сгибания рук со штангой", MuscleGroup::Biceps, u"", {100, 101}));
    ExerciseDetails& window = f.Open(static_cast<ExerciseId>(f.plan.catalogue.size() - 1));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The photo page is tab 1 here, since no variants page comes before it.
    f.tabs()->setCurrentIndex(1);

    // Start, then end, then start again, one step a tick.
    QCOMPARE(f.view()->drawing(), std::optional<PictureId>(100));
    // The rendered widget is kept, so the comparison below covers what is really painted and not
    // just the picture ids.
    const QImage start = f.view()->grab().toImage();
    window.showNextPhoto();
    QCOMPARE(f.view()->drawing(), std::optional<PictureId>(101));
    const QImage end = f.view()->grab().toImage();
    window.showNextPhoto();
    QCOMPARE(f.view()->drawing(), std::optional<PictureId>(100));
    QVERIFY(start != end);
    for (const QImage& shown : {start, end}) {
        int drawn = 0;
        // Every second pixel both ways is a quarter of them, so the limit of 1/400 of the area
        // asks for more than one sample in a hundred to be non-white. At 400 × 300 that is over
        // 300 of 30000 samples.
        for (int y = 0; y < shown.height(); y += 2) {
            for (int x = 0; x < shown.width(); x += 2)
                drawn += shown.pixelColor(x, y) != QColor(Qt::white);
        }
        QVERIFY(drawn > shown.width() * shown.height() / 400);
    }
    QVERIFY(f.test.prompts.messages.isEmpty());
}

void DetailsTest::photoIsAnImageForAssistiveTechnology()
{
    DetailsFixture f;
    f.WritePhoto(301, Qt::red);
    ExerciseDetails& window = f.Open(WithEverything);
    // Asked for once and used again after the tick, so the name has to follow the photo within the
    // same interface.
    QAccessibleInterface* photo = QAccessible::queryAccessibleInterface(f.view());
    QVERIFY(photo != nullptr);
    QCOMPARE(photo->role(), QAccessible::Graphic);
    QCOMPARE(photo->text(QAccessible::Name), QStringLiteral("Фото 1 из 2"));
    window.showNextPhoto();
    QCOMPARE(photo->text(QAccessible::Name), QStringLiteral("Фото 2 из 2"));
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
    ExerciseDetails& window = f.Open(WithEverything);
    // Switching to the photo page reads 301 again, which exists, so no page causes a report before
    // the tick.
    f.tabs()->setCurrentIndex(page);
    QCOMPARE(f.Shown(), QColor(Qt::red));

    const QStringList once{FailedLoad(f.PhotoFile(302))};
    window.showNextPhoto();
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(f.test.prompts.messages, once);
    QVERIFY(!f.Shown().isValid());

    // From 302 the four ticks go to 301, 302, 301 and 302. The missing file is read twice more and
    // must not be reported again.
    for (int tick = 0; tick < 4; ++tick) {
        window.showNextPhoto();
        QVERIFY(ProcessEventsUntilIdle());
    }
    QCOMPARE(f.test.prompts.messages, once);
    // The photo that is there comes back at the next tick that reaches it.
    window.showNextPhoto();
    QCOMPARE(f.Shown(), QColor(Qt::red));
}

void DetailsTest::reportsNeverStack()
{
    DetailsFixture f;
    // Null until Open returns. The callback uses it, so the first report has to come later from
    // the event loop and not from inside Open.
    ExerciseDetails* window = nullptr;
    // While the first report is open the window ticks on to the second photo, which is missing
    // too, and the page is shown again.
    f.test.prompts.whileBoxOpen = [&] {
        window->showNextPhoto();
        // Gives a second report the chance to open while the first box is still there;
        // deepestNesting would then show 2.
        QCoreApplication::processEvents();
        f.tabs()->setCurrentIndex(2);
        QCoreApplication::processEvents();
    };
    window = &f.Open(WithEverything);
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(f.test.prompts.messages.size(), 1);
    QCOMPARE(f.test.prompts.deepestNesting, 1);

    // Closed, the second missing photo gets its own report when it is read again, and no more.
    window->showNextPhoto();
    // The tick made inside the box left the window at 302. The call before this one goes back to
    // 301, already reported, and this one reaches 302.
    window->showNextPhoto();
    QVERIFY(ProcessEventsUntilIdle());
    for (int tick = 0; tick < 4; ++tick) {
        window->showNextPhoto();
        QVERIFY(ProcessEventsUntilIdle());
    }
    QCOMPARE(f.test.prompts.messages,
             (QStringList{FailedLoad(f.PhotoFile(301)), FailedLoad(f.PhotoFile(302))}));
    QCOMPARE(f.test.prompts.deepestNesting, 1);
}

void DetailsTest::historyPageListsAndPlotsTheWorkouts()
{
    DetailsFixture f;
    FakeDiaryStore& diary = f.test.diaryStore;
    diary.exists = true;
    const QDateTime first(QDate(2026, 11, 26), QTime(18, 0));
    // A set is its weight in grams and its repetitions: 40'000 and 12 are 40 kg lifted twelve
    // times.
    diary.AddWorkout(first, WithEverything, {{40'000, 12}, {40'000, 12}, {40'000, 11}});
    diary.AddWorkout(first.addDays(7), WithEverything, {{40'000, 15}, {42'500, 10}});
    // A workout of another exercise, which has to stay out of both the list and the plot.
    diary.AddWorkout(first.addDays(10), OnePicture, {{100'000, 8}});
    diary.AddWorkout(first.addDays(14), WithEverything, {{42'500, 10}, {42'500, 10}, {42'500, 9}});

    ExerciseDetails& window = f.Open(WithEverything);
    QCOMPARE(f.TabTitles(), (QStringList{"Описание", "Варианты", "Фото", "История"}));
    auto* sessions = window.findChild<QListWidget*>("sessions");
    QStringList listed;
    for (int row = 0; row < sessions->count(); ++row)
        listed.append(sessions->item(row)->text());
    // The list runs newest first, the reverse of the plot. Sets of equal weight share one entry
    // with their repetitions in a row, and a change of weight starts a new entry after a
    // semicolon.
    QCOMPARE(listed, (QStringList{QStringLiteral("10.12.2026: 42,5 кг × 10, 10, 9"),
                                  QStringLiteral("03.12.2026: 40 кг × 15; 42,5 кг × 10"),
                                  QStringLiteral("26.11.2026: 40 кг × 12, 12, 11")}));
    // The plot is made when the page is first shown.
    QVERIFY(window.findChild<QChartView*>("progressChart") == nullptr);
    f.tabs()->setCurrentIndex(3);
    auto* chart = window.findChild<QChartView*>("progressChart");
    QVERIFY(chart != nullptr);

    // Oldest first, each workout by its best set's estimated maximum: 40 × (1 + 12/30) = 56,
    // then 40 × 1.5 = 60 against 42.5 × (1 + 10/30) = 56.67, then 56.67.
    auto* line = qobject_cast<QLineSeries*>(chart->chart()->series().at(0));
    QVERIFY(line != nullptr);
    const QList<QPointF> points = line->points();
    // Eight sets of this exercise give three points, one for each workout.
    QCOMPARE(points.size(), 3);
    // Time is plotted in milliseconds since the epoch, the unit of a QDateTimeAxis.
    QCOMPARE(points[0].x(), qreal(first.toMSecsSinceEpoch()));
    QCOMPARE(points[2].x(), qreal(first.addDays(14).toMSecsSinceEpoch()));
    QCOMPARE(points[0].y(), 56.0);
    QCOMPARE(points[1].y(), 60.0);
    // 42.5 × 4 / 3 = 56.67 has no exact binary value, so a small difference is allowed.
    QVERIFY(qAbs(points[2].y() - 42.5 * 4 / 3) < 1e-9);
    // Asking with the line finds only axes attached to it; an axis that was merely added to the
    // chart would not count.
    const auto axes = chart->chart()->axes(Qt::Horizontal, line);
    QVERIFY(!axes.isEmpty() && qobject_cast<QDateTimeAxis*>(axes.first()) != nullptr);
    const auto weights = chart->chart()->axes(Qt::Vertical, line);
    QVERIFY(!weights.isEmpty());
    QCOMPARE(qobject_cast<QValueAxis*>(weights.first())->titleText(), QStringLiteral("кг"));
}

void DetailsTest::plotAxisHoldsEveryPointAtRoundTicks()
{
    // Each case: the best set of each workout, as grams and repetitions.
    const std::vector<std::vector<std::pair<int, int>>> cases = {
        {{40'000, 12}, {42'500, 10}, {45'000, 9}},
        {{0, 15}, {50'000, 10}},   // a body-weight set plots at 0 kg
        {{100'000, 5}},
        {{2'500, 20}, {180'000, 3}},
    };
    // By the estimate used for the plot, the cases give 56 to 58.5, 0 to 66.67, 116.67 alone, and
    // 4.17 to 198 kg. They stand for a narrow range, one from zero, a single value and a wide
    // range. Each case gets a new fixture, so no workouts carry over.
    for (const auto& sets : cases) {
        DetailsFixture f;
        f.test.diaryStore.exists = true;
        QDateTime when(QDate(2026, 11, 2), QTime(18, 0));
        for (const auto& set : sets) {
            // One set to a workout, so it is also the best one and decides the point.
            f.test.diaryStore.AddWorkout(when, WithEverything, {set});
            when = when.addDays(3);
        }
        ExerciseDetails& window = f.Open(WithEverything);
        // The chart does not exist until the history page has been shown.
        f.tabs()->setCurrentIndex(3);
        auto* chart = window.findChild<QChartView*>("progressChart");
        QVERIFY(chart != nullptr);
        auto* line = qobject_cast<QLineSeries*>(chart->chart()->series().at(0));
        auto* weight = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical, line).first());
        QVERIFY(weight != nullptr);
        const QString shown = QStringLiteral("%1..%2 in %3 ticks")
                                  .arg(weight->min()).arg(weight->max()).arg(weight->tickCount());
        for (const QPointF& point : line->points()) {
            QVERIFY2(weight->min() <= point.y() && point.y() <= weight->max(), qPrintable(shown));
        }
        // Ticks at whole, round kilograms: a step of 1, 2 or 5 times a power of ten, the ends
        // multiples of it.
        QVERIFY2(weight->tickCount() >= 2, qPrintable(shown));
        // Ticks include both ends, so there is one step fewer than ticks: 0 to 60 with 4 ticks
        // gives 20.
        const double step = (weight->max() - weight->min()) / (weight->tickCount() - 1);
        // The largest power of ten not above the step. A step of 20 gives 10 and a mantissa of 2,
        // which passes; a step of 25 gives 2.5, which does not.
        const double decade = std::pow(10.0, std::floor(std::log10(step)));
        const double mantissa = step / decade;
        QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9
                     || std::abs(mantissa - 5) < 1e-9, qPrintable(shown));
        // Together with the mantissa rule this makes the step a whole number of kilograms, since
        // 0.5 or 0.2 is ruled out.
        QVERIFY2(step >= 1, qPrintable(shown));
        // remainder measures from the nearest multiple, so a value a hair below one gives almost
        // 0, where fmod would give almost a whole step. The upper end is a whole number of steps
        // away and so is a multiple too.
        QVERIFY2(std::abs(std::remainder(weight->min(), step)) < 1e-9, qPrintable(shown));
    }
}

void DetailsTest::noHistoryNoPage()
{
    DetailsFixture f;
    // No diary at all: none is made for reading.
    f.Open(WithEverything);
    QCOMPARE(f.TabTitles(), (QStringList{"Описание", "Варианты", "Фото"}));
    // Opening the window must not create a diary as a side effect.
    QVERIFY(!f.test.diaryStore.exists);

    // A diary whose sets are all of another exercise.
    DetailsFixture other;
    other.test.diaryStore.exists = true;
    other.test.diaryStore.AddWorkout(QDateTime::currentDateTime(), OnePicture, {{20'000, 10}});
    other.Open(WithoutVariants);
    QCOMPARE(other.TabTitles(), (QStringList{"Описание", "Фото"}));
    // The same diary now yields the page, so it depends on the exercise having sets and not just
    // on a diary being there.
    other.Open(OnePicture);
    QCOMPARE(other.TabTitles(), (QStringList{"Описание", "Фото", "История"}));
}

QTEST_MAIN(DetailsTest)
#include "exercisedetails_test.moc"
