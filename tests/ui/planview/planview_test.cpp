/*
 * Drives the plan view with simulated clicks and keys and compares what its widgets show with the
 * plan it was built on. PlanViewFixture owns the plan, the test surroundings and the view: a test
 * creates one, may change the plan or the coaching goal, calls Open, and then acts through the
 * helpers, which find widgets by object name. Expected names are read from the plan, because its
 * exercises are generated. Answers for file, print and save prompts are queued, and handlers for
 * modal windows registered, before the click or key that needs them. Afterwards the recorded
 * requests, questions and errors tell what the view asked for.
 */
#include "testing/uitesting.h"

#include "catalogue/catalogueloader.h"
#include "common/prescriptiontexts.h"
#include "common/textconvert.h"
#include "common/userprompts.h"
#include "details/exercisedetails.h"
#include "export/planexport.h"
#include "plan/planfile.h"
#include "planview/exerciselist.h"
#include "planview/planview.h"
#include "workout/workoutwindow.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

// A generated plan on the built-in catalogue and its plan view, shown.
struct PlanViewFixture {
    // Loads the catalogue before generating, so that Generate has exercises to choose from. The
    // view is not built here, which leaves a test room to alter the plan or the coaching goal
    // before Open.
    PlanViewFixture()
        : plan(std::make_unique<TestRandom>())
    {
        LoadCatalogue(plan.catalogue, test.resources);
        // The result is only stored; opensOnDayOneWithoutSelection checks it.
        generated = plan.Generate(SplitType::ChestArms_BackShoulders_Legs);
    }

    // Builds the view on the plan as it stands at this moment and shows it. The lookups below go
    // through view, which is null until this has run, so call it before any of them.
    PlanView& Open()
    {
        view = std::make_unique<PlanView>(plan, test.coaching, test.environment);
        view->show();
        return *view;
    }

    // Widgets are looked up by object name on each call. Renaming one in the view makes findChild
    // return null and breaks the tests that use it.
    QTabBar* tabs() const { return view->findChild<QTabBar*>("trainingTabs"); }
    QListWidget* list() const { return view->findChild<QListWidget*>("exerciseList"); }
    QString label() const { return view->findChild<QLabel*>("currentExercise")->text(); }
    // The name is the button's object name, not its caption. An unknown name gives null, which the
    // callers do not check.
    QPushButton* button(const char* name) const
    {
        return view->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // What the list widget really shows, top to bottom. Compare it with Names, which gives what
    // the plan says it should show.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < list()->count(); ++row)
            rows.append(list()->item(row)->text());
        return rows;
    }

    // The expected rows of a day, in plan order. An exercise that occurs twice yields its name
    // twice.
    QStringList Names(std::size_t day) const
    {
        QStringList names;
        for (ExerciseId id : plan.trainings[day])
            names.append(toQString(plan.catalogue.at(id).name));
        return names;
    }

    // The expected name at one place of the plan. Both indices count from 0, so Name(0, 3) is the
    // fourth exercise of the first day. It reads the plan anew, so after a replacement it gives
    // the new name.
    QString Name(std::size_t day, std::size_t position) const
    {
        return toQString(plan.catalogue.at(plan.trainings[day][position]).name);
    }

    // Asks for the selected items rather than the current row, because a Qt list can have a
    // current item that is not selected. Gives -1 when nothing is selected.
    int SelectedRow() const
    {
        const auto selected = list()->selectedItems();
        return selected.isEmpty() ? -1 : list()->row(selected.first());
    }

    // Clicks the middle of a row as a user would. The row is scrolled into sight first, since
    // visualItemRect is in viewport coordinates and a row outside the viewport could not be hit.
    // The click goes to the viewport, the child widget that receives an item view's mouse events.
    void ClickRow(int row) const
    {
        QListWidgetItem* item = list()->item(row);
        list()->scrollToItem(item);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
    }

    // Switches days with a real click instead of setCurrentIndex, so the tab strip's own mouse
    // handling is tested too. Tabs count from 0.
    void ClickTab(int tab) const
    {
        QTabBar* bar = tabs();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    // The plan view's state: no selection, or row r selected with its name shown.
    void VerifyNoSelection() const
    {
        // A failed check returns from this helper alone: the test is marked as failed, but its
        // caller runs on.
        QCOMPARE(SelectedRow(), -1);
        QCOMPARE(label(), QStringLiteral("Выберите упражнение"));
        QVERIFY(!button("replaceExercise")->isEnabled());
        QVERIFY(!button("exerciseDetails")->isEnabled());
        // Saving concerns the whole plan, so it stays available without a selection.
        QVERIFY(button("savePlan")->isEnabled());
    }

    // Members are built in this order and destroyed in reverse. The view comes last, so it goes
    // away before the plan, the coaching and the environment it was given.
    TestEnvironment test;
    TrainingPlan plan;
    bool generated = false;
    std::unique_ptr<PlanView> view;
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table for the
// slot of the same name without the ending, which then runs once per row. The class has no
// members, and each test makes its own fixture, so no plan or view passes from one test to the
// next.
class PlanViewTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. Test mode points QStandardPaths at separate
    // locations, so the tests leave the user's own settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void opensOnDayOneWithoutSelection();
    void selectingARowShowsItsName();
    void changingTabsDropsTheSelection();
    void replaceKeepsTheRowAndTheNewName_data();
    void replaceKeepsTheRowAndTheNewName();
    void sameExerciseTwiceShowsTwoRows();
    void saveChangesNothingInTheView_data();
    void saveChangesNothingInTheView();
    void detailsShowTheSelectedExercise();
    void enterAndDoubleClickOpenTheDetails_data();
    void enterAndDoubleClickOpenTheDetails();
    void enterNeverClosesTheView();
    void keysSwitchTheDays();
    void unsavedReplacementsAreOfferedForSaving_data();
    void unsavedReplacementsAreOfferedForSaving();
    void closingWithoutReplacementsAsksNothing_data();
    void closingWithoutReplacementsAsksNothing();
    void planCommandsInTheContextMenu();
    void planCommandsByKeyAnywhere_data();
    void planCommandsByKeyAnywhere();
    void rowsCarryTheirPrescription();
    void startWorkoutOpensTheDayShown_data();
    void startWorkoutOpensTheDayShown();
};

// The chosen split has three parts, hence three tabs. Their captions count days from 1, while the
// indices count from 0.
void PlanViewTest::opensOnDayOneWithoutSelection()
{
    PlanViewFixture f;
    QVERIFY(f.generated);
    f.Open();
    QCOMPARE(f.tabs()->count(), 3);
    QCOMPARE(f.tabs()->tabText(0), QStringLiteral("Трен. №1"));
    QCOMPARE(f.tabs()->tabText(1), QStringLiteral("Трен. №2"));
    QCOMPARE(f.tabs()->tabText(2), QStringLiteral("Трен. №3"));
    QCOMPARE(f.tabs()->currentIndex(), 0);
    QCOMPARE(f.Rows(), f.Names(0));
    f.VerifyNoSelection();
}

void PlanViewTest::selectingARowShowsItsName()
{
    PlanViewFixture f;
    f.Open();
    // Simulated clicks need a window that is on screen and laid out; before that the row and tab
    // rectangles may not be final.
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.ClickRow(3);
    QCOMPARE(f.SelectedRow(), 3);
    // No tab was clicked, so the first day is shown and list row 3 is position 3 of training 0.
    QCOMPARE(f.label(), f.Name(0, 3));
    QVERIFY(f.button("replaceExercise")->isEnabled());
    QVERIFY(f.button("exerciseDetails")->isEnabled());
}

// The first switch starts from a selected row, the second from none; both must end without a
// selection and with the new day's rows.
void PlanViewTest::changingTabsDropsTheSelection()
{
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.ClickRow(2);
    QCOMPARE(f.SelectedRow(), 2);

    f.ClickTab(1);
    QCOMPARE(f.tabs()->currentIndex(), 1);
    QCOMPARE(f.Rows(), f.Names(1));
    f.VerifyNoSelection();

    f.ClickTab(2);
    QCOMPARE(f.Rows(), f.Names(2));
    f.VerifyNoSelection();
}

// Covers each day once and the first, an inner and the last position. Rows count from 0, so 5 is
// the last of six.
void PlanViewTest::replaceKeepsTheRowAndTheNewName_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row");
    QTest::newRow("day 1, first row") << 0 << 0;
    QTest::newRow("day 2, row 3") << 1 << 3;
    QTest::newRow("day 3, last row") << 2 << 5;
}

void PlanViewTest::replaceKeepsTheRowAndTheNewName()
{
    QFETCH(int, tab);
    QFETCH(int, row);
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    const auto day = static_cast<std::size_t>(tab);
    const auto position = static_cast<std::size_t>(row);
    // A copy, taken before the click, because the replacement changes the plan in place.
    const Training before = f.plan.trainings[day];

    f.ClickTab(tab);
    f.ClickRow(row);
    QTest::mouseClick(f.button("replaceExercise"), Qt::LeftButton);

    // A reference is enough here: the click has been handled, and nothing below changes the plan.
    const Training& after = f.plan.trainings[day];
    QVERIFY(after[position] != before[position]);
    // The replacement must be another exercise of the same group, so the day keeps its make-up.
    QCOMPARE(f.plan.catalogue.at(after[position]).group, f.plan.catalogue.at(before[position]).group);
    for (std::size_t other = 0; other < after.size(); ++other) {
        if (other != position)
            QCOMPARE(after[other], before[other]);
    }
    // Unlike a change of day, a replacement keeps the selection, so the button can be pressed
    // again at once.
    QCOMPARE(f.SelectedRow(), row);
    QCOMPARE(f.label(), f.Name(day, position));
    QCOMPARE(f.Rows(), f.Names(day));
    QVERIFY(f.button("replaceExercise")->isEnabled());

    // Going to another day and back makes the view show this day afresh, which proves the new name
    // comes from the plan and is not just text put into the row. The remainder wraps the last day
    // round: from tab 2 the detour goes to (2 + 1) % 3 = 0.
    f.ClickTab((tab + 1) % 3);
    f.ClickTab(tab);
    QCOMPARE(f.list()->item(row)->text(), f.Name(day, position));
}

void PlanViewTest::sameExerciseTwiceShowsTwoRows()
{
    PlanViewFixture f;
    // The duplicate is made before Open, so the view is built with it. Positions 1 and 4 now hold
    // the same exercise and must still appear as two rows, neither merged nor dropped.
    f.plan.trainings[0][1] = f.plan.trainings[0][4];
    f.Open();
    const QStringList rows = f.Rows();
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[1], rows[4]);
    QCOMPARE(rows, f.Names(0));
}

void PlanViewTest::saveChangesNothingInTheView_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("saved") << true;
    QTest::newRow("folder missing") << false;
}

void PlanViewTest::saveChangesNothingInTheView()
{
    QFETCH(bool, folderExists);
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    // The folder "gone" is never created, so the second path cannot be written and takes the save
    // through its failure branch.
    const QString path = f.test.folder.filePath(folderExists ? QStringLiteral("plan.kpl")
                                                             : QStringLiteral("gone/plan.kpl"));
    f.test.prompts.answers.push_back(toPath(path));
    // A day and a row other than the starting ones are chosen, so a view that reset itself after
    // saving would be noticed.
    f.ClickTab(1);
    f.ClickRow(4);
    const QStringList rows = f.Rows();
    const QString label = f.label();
    // The auto makes this a copy, which serves as the expected content of both the file and the
    // plan afterwards.
    const auto trainings = f.plan.trainings;

    QTest::mouseClick(f.button("savePlan"), Qt::LeftButton);

    // The dialog must have been asked for exactly once; with an empty list, front() below would be
    // undefined.
    QCOMPARE(f.test.prompts.requests.size(), std::size_t{1});
    const FileDialogRequest& request = f.test.prompts.requests.front();
    QVERIFY(request.kind == FileDialogKind::Save);
    QVERIFY(request.confirmOverwrite);
    if (folderExists) {
        // The file must match the encoded plan byte for byte, with nothing added or left out.
        const auto bytes = EncodePlan(trainings);
        QCOMPARE(ReadBytes(path),
                 QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        QVERIFY(f.test.prompts.errors.isEmpty());
    } else {
        // One message with the full path is expected. Comparing the whole list also rules out a
        // second message.
        QCOMPARE(f.test.prompts.errors,
                 QStringList{QStringLiteral("Файл %1 не найден.").arg(path)});
    }
    // From here on the expectations are the same for a successful and a failed save.
    QCOMPARE(f.tabs()->currentIndex(), 1);
    QCOMPARE(f.Rows(), rows);
    QCOMPARE(f.SelectedRow(), 4);
    QCOMPARE(f.label(), label);
    QCOMPARE(f.plan.trainings, trainings);
}

void PlanViewTest::detailsShowTheSelectedExercise()
{
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.ClickTab(2);
    f.ClickRow(1);

    // Filled in by the handler while the dialog is open. If no dialog appears they stay empty and
    // the comparisons below fail.
    QString shownName;
    QString shownPrescription;
    // Registered before the click, because the dialog is modal: the click opens it, and the
    // handler has to read and close it before the checks below can run.
    InNextModal<ExerciseDetails>(f.view.get(), [&](ExerciseDetails* details) {
        shownName = details->findChild<QLabel*>("exerciseName")->text();
        shownPrescription = details->findChild<QLabel*>("prescription")->text();
        details->reject();
    });
    QTest::mouseClick(f.button("exerciseDetails"), Qt::LeftButton);

    QCOMPARE(shownName, f.Name(2, 1));
    // Under the group, how it is trained for the goal and what kind of exercise it is.
    const ExerciseId id = f.plan.trainings[2][1];
    // The generated plan can have either kind of exercise here, so the expected text is chosen at
    // run time: a compound exercise gets 4 sets of 6–10 with 2 minutes' rest, an isolating one 3
    // sets of 10–15 with a minute and a half.
    const bool compound = f.test.coaching.KindOf(id) == ExerciseKind::Compound;
    QCOMPARE(shownPrescription,
             compound ? QStringLiteral("Подходы: 4 × 6–10, отдых 2 мин (базовое упражнение)")
                      : QStringLiteral("Подходы: 3 × 10–15, отдых 1 мин 30 с (изолирующее упражнение)"));
    QCOMPARE(f.tabs()->currentIndex(), 2);
    QCOMPARE(f.SelectedRow(), 1);
    QCOMPARE(f.label(), f.Name(2, 1));
}

void PlanViewTest::enterAndDoubleClickOpenTheDetails_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter") << false;
    QTest::newRow("double-click") << true;
}

void PlanViewTest::enterAndDoubleClickOpenTheDetails()
{
    QFETCH(bool, doubleClick);
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.ClickTab(1);

    QString shownName;
    InNextModal<ExerciseDetails>(f.view.get(), [&](ExerciseDetails* details) {
        shownName = details->findChild<QLabel*>("exerciseName")->text();
        details->reject();
    });
    if (doubleClick) {
        // The first click of a double-click selects the row.
        f.ClickRow(4);
        QListWidgetItem* item = f.list()->item(4);
        QTest::mouseDClick(f.list()->viewport(), Qt::LeftButton, {}, f.list()->visualItemRect(item).center());
    } else {
        f.ClickRow(4);
        // The key is meant for the list with a row selected; enterNeverClosesTheView covers the
        // same key without a selection.
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_Return);
    }

    QCOMPARE(shownName, f.Name(1, 4));
    // Enter and the double-click must open the details only, leaving the view open with its row
    // still selected.
    QVERIFY(f.view->isVisible());
    QCOMPARE(f.SelectedRow(), 4);
    QCOMPARE(f.label(), f.Name(1, 4));
}

void PlanViewTest::enterNeverClosesTheView()
{
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    bool detailsOpened = false;
    // This handler is expected not to run. It is there to notice a details dialog that opens by
    // mistake and to close it, so the test does not hang.
    InNextModal<ExerciseDetails>(f.view.get(), [&](ExerciseDetails* details) {
        detailsOpened = true;
        details->reject();
    });
    // Nothing selected: the list, the tab strip and the window itself take Enter without effect.
    for (QWidget* target : {static_cast<QWidget*>(f.list()), static_cast<QWidget*>(f.tabs()),
                            static_cast<QWidget*>(f.view.get())}) {
        target->setFocus();
        // The main Enter key and the one on the keypad have different key codes in Qt, so both are
        // sent.
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    }
    // Lets events still waiting in the queue run, so that a late reaction to the keys shows up in
    // the checks.
    QCoreApplication::processEvents();
    QVERIFY(f.view->isVisible());
    QVERIFY(!detailsOpened);
    f.VerifyNoSelection();
    QVERIFY(f.test.prompts.requests.empty());

    // On a focused button, Enter presses it.
    f.test.prompts.answers.push_back(std::nullopt);
    f.button("savePlan")->setFocus();
    QTest::keyClick(f.button("savePlan"), Qt::Key_Return);
    // The nullopt queued above cancels the save dialog. One recorded request is therefore enough
    // to show that the button was pressed.
    QCOMPARE(f.test.prompts.requests.size(), std::size_t{1});
    QVERIFY(f.view->isVisible());
}

// The keys go to the list, not the tab strip, and must still switch days. The steps walk through
// 0, 1, 2, then wrap forward to 0 and backward to 2.
void PlanViewTest::keysSwitchTheDays()
{
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.list()->setFocus();
    QTest::keyClick(f.list(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.tabs()->currentIndex(), 1);
    QCOMPARE(f.Rows(), f.Names(1));
    QTest::keyClick(f.list(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(f.tabs()->currentIndex(), 2);
    QTest::keyClick(f.list(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.tabs()->currentIndex(), 0);
    // Qt reports Tab with Shift held as Key_Backtab, so that is the key to send for going
    // backwards.
    QTest::keyClick(f.list(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.tabs()->currentIndex(), 2);
    QCOMPARE(f.Rows(), f.Names(2));

    // Escape closes the view.
    QTest::keyClick(f.list(), Qt::Key_Escape);
    QVERIFY(!f.view->isVisible());
}

// Pairs each answer to the save question with its outcome. The view closes only if the plan was
// really written or the user gave up the changes: a cancelled file dialog and a failed save both
// keep it open.
void PlanViewTest::unsavedReplacementsAreOfferedForSaving_data()
{
    QTest::addColumn<SaveChoice>("choice");
    QTest::addColumn<QString>("target"); // the file the save dialog answers; empty cancels it
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("Сохранить") << SaveChoice::Save << "plan.kpl" << true << true;
    QTest::newRow("Сохранить, dialog cancelled") << SaveChoice::Save << "" << false << false;
    QTest::newRow("Сохранить, save fails") << SaveChoice::Save << "gone/plan.kpl" << false << false;
    QTest::newRow("Не сохранять") << SaveChoice::Discard << "" << true << false;
    QTest::newRow("Отмена") << SaveChoice::Cancel << "" << false << false;
}

void PlanViewTest::unsavedReplacementsAreOfferedForSaving()
{
    QFETCH(SaveChoice, choice);
    QFETCH(QString, target);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.ClickRow(2);
    QTest::mouseClick(f.button("replaceExercise"), Qt::LeftButton);
    // The plan with the replacement in it. Whatever is answered, even not to save, this must stay
    // as it is in memory.
    const auto replaced = f.plan.trainings;

    const QString path = target.isEmpty() ? QString() : f.test.folder.filePath(target);
    f.test.prompts.saveChoices.push_back(choice);
    // Only the answer to save leads on to a file dialog, so only then is a file, or nullopt for a
    // cancelled dialog, queued.
    if (choice == SaveChoice::Save)
        f.test.prompts.answers.push_back(path.isEmpty() ? std::nullopt
                                                        : std::optional(toPath(path)));
    // Escape asks the view to close, which brings up the save question because a replacement is
    // pending.
    QTest::keyClick(f.list(), Qt::Key_Escape);

    QCOMPARE(f.test.prompts.questions, QStringList{QStringLiteral("Сохранить изменения в программе?")});
    QCOMPARE(f.view->isVisible(), !closes);
    QCOMPARE(f.plan.trainings, replaced);
    if (written) {
        const auto bytes = EncodePlan(replaced);
        QCOMPARE(ReadBytes(path), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<qsizetype>(bytes.size())));
    }
    // An error is due only when writing fails. Cancelling the file dialog is the user's choice and
    // is not reported.
    QCOMPARE(f.test.prompts.errors.size(), target.startsWith(QLatin1String("gone")) ? 1 : 0);

    // Still open, the view keeps asking until the plan is saved; once saved, it asks no more.
    if (!closes) {
        const QString saved = f.test.folder.filePath(QStringLiteral("later.kpl"));
        f.test.prompts.answers.push_back(toPath(saved));
        QTest::mouseClick(f.button("savePlan"), Qt::LeftButton);
        QVERIFY(!ReadBytes(saved).isNull());
        f.view->close();
        QVERIFY(!f.view->isVisible());
        // The one question is that from Escape above. Saving through the button cleared the
        // pending change, so close() added none.
        QCOMPARE(f.test.prompts.questions.size(), 1);
    }
}

void PlanViewTest::closingWithoutReplacementsAsksNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close request") << "close";
    QTest::newRow("replaced, then saved") << "saved";
}

// The view may close silently if nothing was replaced or if the replacement has already been
// saved.
void PlanViewTest::closingWithoutReplacementsAsksNothing()
{
    QFETCH(QString, way);
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    if (way == QLatin1String("saved")) {
        f.ClickRow(0);
        QTest::mouseClick(f.button("replaceExercise"), Qt::LeftButton);
        f.test.prompts.answers.push_back(toPath(f.test.folder.filePath(QStringLiteral("p.kpl"))));
        QTest::mouseClick(f.button("savePlan"), Qt::LeftButton);
    }
    // The rows "escape" and "saved" both end in the Escape branch; "saved" differs only in the
    // steps before it.
    if (way == QLatin1String("close"))
        f.view->close();
    else
        QTest::keyClick(f.list(), Qt::Key_Escape);
    QVERIFY(!f.view->isVisible());
    QVERIFY(f.test.prompts.questions.isEmpty());
}

void PlanViewTest::planCommandsInTheContextMenu()
{
    PlanViewFixture f;
    f.Open();
    // With this policy Qt builds the menu from the list's own actions, so reading actions() gives
    // the menu's items in their order.
    QCOMPARE(f.list()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList items;
    QStringList keys;
    for (const QAction* action : f.list()->actions()) {
        items.append(action->text());
        // PortableText spells shortcuts the same on each platform, which lets them be compared
        // with fixed strings.
        keys.append(action->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(items, (QStringList{QStringLiteral("Копировать программу"), QStringLiteral("Печать…"),
                                 QStringLiteral("Сохранить в PDF…"), QStringLiteral("Начать тренировку")}));
    QCOMPARE(keys, (QStringList{"Ctrl+C", "Ctrl+P", "Ctrl+Shift+S", "Ctrl+T"}));

    // The items run their commands.
    QGuiApplication::clipboard()->clear();
    f.list()->actions().at(0)->trigger();
    // The clipboard was cleared first, so text left from an earlier copy cannot satisfy this
    // check. Action 0 is the copy command, as the order compared above shows.
    QCOMPARE(QGuiApplication::clipboard()->text(), planText(f.plan, f.test.coaching));
}

// The values are object names; the test looks up the widget and gives it the focus.
void PlanViewTest::planCommandsByKeyAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("list") << "exerciseList";
    QTest::newRow("tab strip") << "trainingTabs";
    QTest::newRow("button") << "savePlan";
}

void PlanViewTest::planCommandsByKeyAnywhere()
{
    QFETCH(QString, focus);
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    // Qt runs window shortcuts only in the active window, so being exposed is not enough here.
    f.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.view.get()));
    f.ClickRow(1);
    auto* target = f.view->findChild<QWidget*>(focus);
    // Comes after ClickRow, because clicking a row moves the focus to the list.
    target->setFocus();
    const auto before = f.plan.trainings;

    // Ctrl+C: the whole plan as text, not the row that has the focus.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), planText(f.plan, f.test.coaching));

    // Ctrl+P: the print dialog, then the page (printed to a file by the fake dialog).
    const QString printed = f.test.folder.filePath(QStringLiteral("printed.pdf"));
    f.test.prompts.printAnswers.push_back(FakePrompts::PrintAnswer{printed, 1});
    QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
    // PDF files begin with these characters, which shows that a document was written without
    // comparing its contents.
    QVERIFY(ReadBytes(printed).startsWith("%PDF"));

    // Ctrl+Shift+S: the PDF save dialog, then the file.
    const QString saved = f.test.folder.filePath(QStringLiteral("plan.pdf"));
    f.test.prompts.answers.push_back(toPath(saved));
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Still one request after both printing and saving, so printing used the print dialog and not
    // the file dialog.
    QCOMPARE(f.test.prompts.requests.size(), std::size_t{1});
    QCOMPARE(f.test.prompts.requests.front().filterName, QStringLiteral("PDF"));
    QVERIFY(ReadBytes(saved).startsWith("%PDF"));

    // Reading the plan changed nothing in it or in the view.
    QCOMPARE(f.plan.trainings, before);
    QCOMPARE(f.SelectedRow(), 1);
    QVERIFY(f.test.prompts.errors.isEmpty());
    QVERIFY(f.test.prompts.questions.isEmpty());
}

// Each row: the name, right-aligned the sets and repetitions, and the whole prescription for the
// pointer and for screen readers; under the list, the day's estimated time.
void PlanViewTest::rowsCarryTheirPrescription()
{
    PlanViewFixture f;
    // Set before Open, so the rows are built for this goal. Its numbers differ from those expected
    // in detailsShowTheSelectedExercise, which shows that the goal matters.
    f.test.coaching.goal = TrainingGoal::Endurance;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    for (int day = 0; day < 3; ++day) {
        f.ClickTab(day);
        const Training& training = f.plan.trainings[static_cast<std::size_t>(day)];
        for (int row = 0; row < f.list()->count(); ++row) {
            const QListWidgetItem* item = f.list()->item(row);
            const Prescription prescription = f.test.coaching.For(training[static_cast<std::size_t>(row)]);
            // The kind is told from the numbers: 3 sets from 12 repetitions mean compound. With a
            // minimum of 15 this is false and 3 × 15–20 with 45 seconds' rest is expected, so any
            // other prescription fails against that text.
            const bool compound = prescription.sets == 3 && prescription.minReps == 12;
            QCOMPARE(item->text(), f.Name(static_cast<std::size_t>(day), static_cast<std::size_t>(row)));
            QCOMPARE(item->data(ExerciseList::DetailRole).toString(),
                     compound ? QStringLiteral("3 × 12–15") : QStringLiteral("3 × 15–20"));
            const QString whole = compound ? QStringLiteral("3 × 12–15, отдых 1 мин")
                                           : QStringLiteral("3 × 15–20, отдых 45 с");
            QCOMPARE(item->toolTip(), whole);
            QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString(), whole);
            // As a screen reader finds it. Without one the accessible rows are not renewed with
            // the list's, so the first day's rows stand for all.
            if (day == 0) {
                // The list has a single column, so its accessible children are numbered like its
                // rows.
                QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(f.list())->child(row);
                QVERIFY(cell != nullptr);
                QCOMPARE(cell->role(), QAccessible::ListItem);
                QCOMPARE(cell->text(QAccessible::Name), item->text());
                QCOMPARE(cell->text(QAccessible::Description), whole);
            }
        }
        const QString duration = durationText(EstimatedDuration(f.test.coaching.ForDay(training)));
        QCOMPARE(f.view->findChild<QLabel*>("dayDuration")->text(), duration);
        // The comparison above would also hold if both texts were empty; this makes sure there is
        // something to read.
        QVERIFY(duration.startsWith(QStringLiteral("Примерно ")));
    }
    // The label above the commands keeps the name alone.
    f.ClickRow(2);
    // The loop ended on the third day, hence day index 2.
    QCOMPARE(f.label(), f.Name(2, 2));
}

void PlanViewTest::startWorkoutOpensTheDayShown_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("button") << "button";
    QTest::newRow("Ctrl+T") << "keys";
    QTest::newRow("context menu") << "menu";
}

void PlanViewTest::startWorkoutOpensTheDayShown()
{
    QFETCH(QString, way);
    PlanViewFixture f;
    f.Open();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    // Neither the first day nor the first row, so a workout that opened on the default day or at
    // the selected row would be caught.
    f.ClickTab(1);
    f.ClickRow(4);

    QString title;
    QString first;
    InNextModal<WorkoutWindow>(f.view.get(), [&](WorkoutWindow* workout) {
        title = workout->windowTitle();
        first = workout->findChild<QLabel*>("exerciseName")->text();
        workout->reject();
    });
    if (way == QLatin1String("button")) {
        QTest::mouseClick(f.button("startWorkout"), Qt::LeftButton);
    } else if (way == QLatin1String("keys")) {
        QTest::keyClick(f.list(), Qt::Key_T, Qt::ControlModifier);
    } else {
        // The action is found by object name, so its place in the menu does not matter. If none
        // matches, no workout opens, the title stays empty and the check below fails.
        for (QAction* action : f.list()->actions()) {
            if (action->objectName() == QLatin1String("actionStartWorkout"))
                action->trigger();
        }
    }
    // The title counts days from 1, so tab 1 is workout 2.
    QCOMPARE(title, QStringLiteral("Тренировка №2 — Kelvado"));
    // The day's first exercise, whichever row is selected.
    QCOMPARE(first, f.Name(1, 0));
    QCOMPARE(f.tabs()->currentIndex(), 1);
    QCOMPARE(f.SelectedRow(), 4);
}

// Supplies main() with the application object that widgets need and runs the test class. The moc
// output is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PlanViewTest)
#include "planview_test.moc"
