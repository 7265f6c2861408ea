/*
 * Drives the workout window with keys and clicks, and checks both what it shows and what reaches
 * the diary. WorkoutFixture puts fixed trainings into a plan, opens the window over a diary in
 * memory and finds its controls by object name. A test prepares the diary's contents before
 * opening the window, or changes the diary's answers afterwards to make a later step fail. The
 * rest moves on only through calls to countDownRest(), so no test waits for a clock.
 */
#include "testing/uitesting.h"

#include "catalogue/catalogueloader.h"
#include "workout/workoutwindow.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

// Day 1: the barbell curl (isolating), the bench press (compound), the squat (compound, legs)…
const Trainings Days = {{{0, 46, 75, 16, 61, 72}, {1, 2, 3, 4, 5, 6}, {76, 77, 78, 79, 80, 81}}};
// The ids are places in the built-in catalogue, so a change of its order would put other exercises
// into Days and break the names, ranges and rests expected below.
constexpr ExerciseId Curl = 0;
constexpr ExerciseId Squat = 75;

struct WorkoutFixture {
    WorkoutFixture()
    {
        LoadCatalogue(plan.catalogue, test.resources);
        // Fixed trainings instead of drawn ones, since the tests expect particular exercises at
        // particular places.
        plan.trainings = Days;
    }

    // day counts from 0, while the window's title and the diary count from 1. Another call
    // replaces the window, and references to the earlier one must not be used after that.
    WorkoutWindow& Open(std::size_t day = 0)
    {
        window = std::make_unique<WorkoutWindow>(plan, day, test.coaching, test.environment);
        window->show();
        return *window;
    }

    // Searches by type and object name together. The name must belong to a control of that type,
    // as callers use the result at once.
    template <typename Widget>
    Widget* get(const char* name) const
    {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    QString text(const char* label) const { return get<QLabel>(label)->text(); }
    QStringList SetsShown() const
    {
        QStringList lines;
        auto* list = get<QListWidget>("setsDone");
        for (int row = 0; row < list->count(); ++row)
            lines.append(list->item(row)->text());
        return lines;
    }

    // Types the set into the boxes and presses Enter in the repetitions box.
    void DoSet(const QString& weight, int repetitions) const
    {
        // The old value is selected first, so that the typed keys replace it instead of adding to
        // it. weight is text as a user types it, with a decimal comma, such as "42,5".
        auto* weightBox = get<QDoubleSpinBox>("weight");
        weightBox->setFocus();
        weightBox->selectAll();
        QTest::keyClicks(weightBox, weight);
        auto* repetitionsBox = get<QSpinBox>("repetitions");
        repetitionsBox->setFocus();
        repetitionsBox->selectAll();
        QTest::keyClicks(repetitionsBox, QString::number(repetitions));
        QTest::keyClick(repetitionsBox, Qt::Key_Return);
    }

    // Declared first and so destroyed last: the window goes before the plan and the environment it
    // was opened with.
    TestEnvironment test;
    TrainingPlan plan;
    std::unique_ptr<WorkoutWindow> window;
};

const QDateTime LastWeek(QDate(2026, 12, 12), QTime(18, 30));

} // namespace

class WorkoutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void showsTheExerciseLastTimeAndTodaysSuggestion();
    void withoutADiaryNothingIsMadeUntilTheFirstSet();
    void setsAreStoredByKeysAndTheRestCountsDown();
    void theNextSetRestartsTheRest();
    void busyDiaryKeepsTheEnteredValues();
    void diaryHeldWhileOpeningKeepsTheEnteredValues();
    void movesThroughTheDaysExercises();
    void damagedDiaryIsToldOnce();
    void finishingRecordsTheEnd();
    void everyControlHasAName();
};

void WorkoutWindowTest::showsTheExerciseLastTimeAndTodaysSuggestion()
{
    WorkoutFixture f;
    // The fake diary starts out missing; here it is already there when the window opens.
    f.test.diaryStore.exists = true;
    // Every set reached the top of mass's 10–15 for the curl: 2.5 kg more today.
    f.test.diaryStore.AddWorkout(LastWeek.addDays(-7), Curl, {{37'500, 15}});
    // The later workout is the one to show as last time, so the 37.5 kg of the week before must
    // not appear. The suggestion builds on 42.5 kg, the heaviest set: 42.5 + 2.5 = 45.
    f.test.diaryStore.AddWorkout(LastWeek, Curl, {{40'000, 15}, {40'000, 15}, {42'500, 15}});
    WorkoutWindow& window = f.Open();

    QCOMPARE(window.windowTitle(), QStringLiteral("Тренировка №1 — Kelvado"));
    QCOMPARE(f.text("position"), QStringLiteral("Упражнение 1 из 6"));
    QCOMPARE(f.text("exerciseName"), QStringLiteral("Сгибания рук со штангой"));
    QCOMPARE(f.text("prescription"), QStringLiteral("3 × 10–15, отдых 1 мин 30 с"));
    // Neighbouring sets at one weight share it, so the two at 40 kg read "40 кг × 15, 15" and the
    // third starts a new part.
    QCOMPARE(f.text("lastTime"), QStringLiteral("В прошлый раз (12.12.2026): 40 кг × 15, 15; 42,5 кг × 15"));
    QCOMPARE(f.text("suggestion"), QStringLiteral("Сегодня: 45 кг"));
    QCOMPARE(f.get<QDoubleSpinBox>("weight")->value(), 45.0);
    // The repetitions start at the bottom of 10–15.
    QCOMPARE(f.get<QSpinBox>("repetitions")->value(), 10);
    // A decimal comma, whatever the system's language.
    f.get<QDoubleSpinBox>("weight")->setValue(42.5);
    QCOMPARE(f.get<QDoubleSpinBox>("weight")->text(), QStringLiteral("42,5"));

    // The squat, a leg exercise, on the third place: no history, nothing on the bar.
    QTest::mouseClick(f.get<QPushButton>("next"), Qt::LeftButton);
    // The second click passes the bench press, from place 2 to place 3.
    QTest::mouseClick(f.get<QPushButton>("next"), Qt::LeftButton);
    QCOMPARE(f.text("exerciseName"), QStringLiteral("Приседания"));
    QCOMPARE(f.text("lastTime"), QStringLiteral("В прошлый раз: записей нет"));
    QCOMPARE(f.text("suggestion"), QStringLiteral("Сегодня: 0 кг"));
    // Six where the curl had ten: moving on sets the box anew for the exercise shown.
    QCOMPARE(f.get<QSpinBox>("repetitions")->value(), 6);
}

void WorkoutWindowTest::withoutADiaryNothingIsMadeUntilTheFirstSet()
{
    WorkoutFixture f;
    f.Open();
    // Opening the window and looking for a last time must not make a diary.
    QVERIFY(!f.test.diaryStore.exists);
    QCOMPARE(f.text("lastTime"), QStringLiteral("В прошлый раз: записей нет"));
    QCOMPARE(f.text("suggestion"), QStringLiteral("Сегодня: 0 кг"));

    f.DoSet(QStringLiteral("20"), 12);
    QVERIFY(f.test.diaryStore.exists);
    QCOMPARE(f.test.diaryStore.workouts.size(), std::size_t{1});
    const WorkoutRecord& record = f.test.diaryStore.workouts[0].record;
    // Index 0 of the plan is stored as day 1.
    QCOMPARE(record.day, 1);
    // The record keeps the whole plan, not just the day that is trained.
    QCOMPARE(record.plan, Days);
    QCOMPARE(record.goal, TrainingGoal::Hypertrophy);
    // A diary that does not exist yet is nothing to tell the user about.
    QVERIFY(f.test.prompts.messages.isEmpty() && f.test.prompts.errors.isEmpty());
}

void WorkoutWindowTest::setsAreStoredByKeysAndTheRestCountsDown()
{
    WorkoutFixture f;
    WorkoutWindow& window = f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Listens from before the first set, so that a signal sent too early would be counted as well.
    QSignalSpy restOver(&window, &WorkoutWindow::restOver);

    f.DoSet(QStringLiteral("42,5"), 10);
    QCOMPARE(f.SetsShown(), QStringList{QStringLiteral("1. 42,5 кг × 10")});
    QCOMPARE(f.test.diaryStore.sets.size(), std::size_t{1});
    const LoggedSet& stored = f.test.diaryStore.sets[0].second;
    QCOMPARE(stored.exercise, Curl);
    QCOMPARE(stored.number, 1);
    // Weights are stored as whole grams: 42.5 kg is 42'500.
    QCOMPARE(stored.weightGrams, 42'500);
    QCOMPARE(stored.repetitions, 10);

    // Mass, isolating: a minute and a half.
    QCOMPARE(f.text("rest"), QStringLiteral("Отдых 1:30"));
    window.countDownRest();
    QCOMPARE(f.text("rest"), QStringLiteral("Отдых 1:29"));
    // Each call takes off one second. One call and 88 more bring 90 seconds down to 1, and the
    // signal must still be waiting for the last second.
    for (int second = 0; second < 88; ++second)
        window.countDownRest();
    QCOMPARE(f.text("rest"), QStringLiteral("Отдых 0:01"));
    QCOMPARE(restOver.count(), 0);
    window.countDownRest();
    QCOMPARE(f.text("rest"), QStringLiteral("Отдых 0:00"));
    QCOMPARE(restOver.count(), 1);
    // A call after the end must not announce the end again.
    window.countDownRest();
    QCOMPARE(restOver.count(), 1);

    f.DoSet(QStringLiteral("42,5"), 9);
    QCOMPARE(f.SetsShown(), (QStringList{QStringLiteral("1. 42,5 кг × 10"), QStringLiteral("2. 42,5 кг × 9")}));
    // The second set of the same exercise gets the next number.
    QCOMPARE(f.test.diaryStore.sets[1].second.number, 2);
    // The window keeps the values for the next set.
    QCOMPARE(f.get<QDoubleSpinBox>("weight")->value(), 42.5);
}

void WorkoutWindowTest::theNextSetRestartsTheRest()
{
    WorkoutFixture f;
    WorkoutWindow& window = f.Open();
    QTest::mouseClick(f.get<QPushButton>("next"), Qt::LeftButton);
    // The bench press, compound: two minutes.
    f.DoSet(QStringLiteral("60"), 8);
    QCOMPARE(f.text("rest"), QStringLiteral("Отдых 2:00"));
    for (int second = 0; second < 30; ++second)
        window.countDownRest();
    QCOMPARE(f.text("rest"), QStringLiteral("Отдых 1:30"));
    // Another set during the rest puts back the full two minutes; the 1:30 left is neither kept
    // nor added.
    f.DoSet(QStringLiteral("60"), 7);
    QCOMPARE(f.text("rest"), QStringLiteral("Отдых 2:00"));
}

void WorkoutWindowTest::busyDiaryKeepsTheEnteredValues()
{
    WorkoutFixture f;
    f.Open();
    // One answer for one attempt: the first press uses it up, so the press further down succeeds
    // without any change here.
    f.test.diaryStore.results = {DiaryResult::Busy};
    f.DoSet(QStringLiteral("37,5"), 11);

    QCOMPARE(f.test.prompts.errors,
             QStringList{QStringLiteral("Дневник тренировок занят другой программой. Подход не "
                                        "сохранен, попробуйте еще раз.")});
    // Nothing may look as if it had been stored: no line in the list, no set in the diary and no
    // rest running.
    QVERIFY(f.SetsShown().isEmpty());
    QVERIFY(f.test.diaryStore.sets.empty());
    QCOMPARE(f.get<QDoubleSpinBox>("weight")->value(), 37.5);
    QCOMPARE(f.get<QSpinBox>("repetitions")->value(), 11);
    QCOMPARE(f.text("rest"), QString());

    // Once the other program is done, the same press stores the same set.
    QTest::keyClick(f.get<QSpinBox>("repetitions"), Qt::Key_Return);
    QCOMPARE(f.SetsShown(), QStringList{QStringLiteral("1. 37,5 кг × 11")});
    QCOMPARE(f.test.diaryStore.sets.size(), std::size_t{1});
}

void WorkoutWindowTest::diaryHeldWhileOpeningKeepsTheEnteredValues()
{
    WorkoutFixture f;
    f.test.diaryStore.exists = false;
    f.Open();
    // Another program holds the diary while the first set would make it.
    f.test.diaryStore.event = DiaryOpening::Event::Busy;
    auto* weight = f.get<QDoubleSpinBox>("weight");
    weight->setFocus();
    weight->selectAll();
    QTest::keyClicks(weight, QStringLiteral("22,5"));
    // Enter in the weight box stores the set too, with the 10 repetitions that the other box
    // already holds.
    QTest::keyClick(weight, Qt::Key_Return);

    // Failing to open the diary tells the user the same as failing to write to it.
    QCOMPARE(f.test.prompts.errors,
             QStringList{QStringLiteral("Дневник тренировок занят другой программой. Подход не "
                                        "сохранен, попробуйте еще раз.")});
    QVERIFY(f.SetsShown().isEmpty());
    QCOMPARE(weight->value(), 22.5);

    // Held is not broken: the next press opens it and stores the set.
    f.test.diaryStore.event = DiaryOpening::Event::Opened;
    QTest::keyClick(weight, Qt::Key_Return);
    QCOMPARE(f.SetsShown(), QStringList{QStringLiteral("1. 22,5 кг × 10")});
    QCOMPARE(f.test.diaryStore.sets.size(), std::size_t{1});
    // Still the one error from the first press; the second added none.
    QCOMPARE(f.test.prompts.errors.size(), 1);
}

void WorkoutWindowTest::movesThroughTheDaysExercises()
{
    WorkoutFixture f;
    f.Open(2);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Тренировка №3 — Kelvado"));
    auto* previous = f.get<QPushButton>("previous");
    auto* next = f.get<QPushButton>("next");
    QVERIFY(!previous->isEnabled());
    f.DoSet(QStringLiteral("80"), 12);

    // The first exercise is already shown, so five steps lead to places 2 to 6.
    for (int step = 1; step < 6; ++step) {
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Return);
        QCOMPARE(f.text("position"), QStringLiteral("Упражнение %1 из 6").arg(step + 1));
        // The list shows the sets of the current exercise only, so the set done at the first place
        // must not follow along.
        QVERIFY(f.SetsShown().isEmpty());
    }
    // There is no wrapping round: the last place switches "next" off, as the first does
    // "previous".
    QVERIFY(!next->isEnabled());
    // Space presses the focused button as well, from place 6 to 5; the four clicks below lead from
    // 5 to 1.
    QTest::keyClick(previous, Qt::Key_Space);
    f.DoSet(QStringLiteral("20"), 15);
    // Numbering starts at 1 again for another exercise.
    QCOMPARE(f.SetsShown(), QStringList{QStringLiteral("1. 20 кг × 15")});

    // Back at the first exercise: its set, and the values last entered there.
    for (int step = 0; step < 4; ++step)
        QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(f.text("position"), QStringLiteral("Упражнение 1 из 6"));
    QCOMPARE(f.SetsShown(), QStringList{QStringLiteral("1. 80 кг × 12")});
    QCOMPARE(f.get<QDoubleSpinBox>("weight")->value(), 80.0);
    // The sets of both exercises belong to one workout, which is stored as day 3.
    QCOMPARE(f.test.diaryStore.workouts.size(), std::size_t{1});
    QCOMPARE(f.test.diaryStore.workouts[0].record.day, 3);
}

void WorkoutWindowTest::damagedDiaryIsToldOnce()
{
    WorkoutFixture f;
    f.test.diaryStore.exists = true;
    f.test.diaryStore.event = DiaryOpening::Event::Recovered;
    f.test.diaryStore.keptAs = QStringLiteral("/home/user/.local/share/kelvado/diary.damaged-2026-12-17.sqlite");
    f.Open();
    // Moving on and then storing a set give the window further occasions to open the diary or
    // repeat the message; it may do neither.
    QTest::mouseClick(f.get<QPushButton>("next"), Qt::LeftButton);
    f.DoSet(QStringLiteral("50"), 8);

    QCOMPARE(f.test.prompts.messages,
             QStringList{QStringLiteral("Дневник тренировок поврежден. Он сохранен как "
                                        "/home/user/.local/share/kelvado/diary.damaged-2026-12-17.sqlite, "
                                        "начат новый дневник.")});
    QCOMPARE(f.test.diaryStore.openings, 1);
    QCOMPARE(f.test.diaryStore.sets.size(), std::size_t{1});
}

void WorkoutWindowTest::finishingRecordsTheEnd()
{
    WorkoutFixture f;
    f.Open();
    f.DoSet(QStringLiteral("30"), 12);
    // Finishing both closes the window and gives the stored workout its end.
    QTest::mouseClick(f.get<QPushButton>("finish"), Qt::LeftButton);
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.test.diaryStore.workouts[0].finishedAt.isValid());

    // A workout without sets leaves nothing behind.
    WorkoutFixture empty;
    empty.Open();
    // Escape closes the window too, and without a set there is no workout whose end could be
    // recorded.
    QTest::keyClick(empty.window.get(), Qt::Key_Escape);
    QVERIFY(!empty.window->isVisible());
    QVERIFY(!empty.test.diaryStore.exists);
}

void WorkoutWindowTest::everyControlHasAName()
{
    WorkoutFixture f;
    WorkoutWindow& window = f.Open();
    QCOMPARE(window.accessibleName(), QStringLiteral("Тренировка №1"));
    QCOMPARE(f.get<QDoubleSpinBox>("weight")->accessibleName(), QStringLiteral("Вес, кг"));
    QCOMPARE(f.get<QSpinBox>("repetitions")->accessibleName(), QStringLiteral("Повторы"));
    QCOMPARE(f.get<QListWidget>("setsDone")->accessibleName(), QStringLiteral("Выполненные подходы"));
    // The buddy ties the label to its box, so that a shortcut key in the label would move the
    // focus there.
    QCOMPARE(f.get<QLabel>("weightLabel")->buddy(), f.get<QDoubleSpinBox>("weight"));
    QCOMPARE(f.get<QLabel>("repetitionsLabel")->buddy(), f.get<QSpinBox>("repetitions"));
    // A button is read out by its text, so it is enough here that the text is not empty.
    for (const char* button : {"setDone", "previous", "next", "finish"})
        QVERIFY(!f.get<QPushButton>(button)->text().isEmpty());
}

QTEST_MAIN(WorkoutWindowTest)
#include "workoutwindow_test.moc"
