/*
 * Checks the plan window Programm by clicking its tabs, rows and buttons and comparing the result
 * with the plan behind it. PlanViewFixture loads the catalogue, generates the plan and, once Open
 * is called, holds the window; its helpers read the widgets and the plan separately so that the
 * two can be compared. File dialog answers are queued in the test prompts, and the handler for a
 * modal window is registered, before the click that needs them. Each test has its own fixture, so
 * plans and windows are not shared.
 */
#include "uitesting.h"

#include "catalogue/catalogueloader.h"
#include "ui/proginfo.h"
#include "ui/programm.h"
#include "ui/textconvert.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

// Takes the place of the handler that reports a failed catalogue load. Both calls do nothing, so a
// failure neither shows a message nor ends the test program.
class NoFailure final : public LoadFailureHandler {
public:
    void ShowMessage(std::u16string_view) override {}
    void PostQuit(int) override {}
};

// A generated plan on the built-in catalogue and its plan view, shown.
struct PlanViewFixture {
    // The plan's arguments come from test and storedSplit, so both must be declared before plan:
    // members are built in order of declaration, not in the order of this list.
    PlanViewFixture()
        : plan(storedSplit, test.environment.settingsFolder, test.prompts)
    {
        NoFailure failure;
        LoadCatalogue(plan.catalogue, test.resources, failure);
        // The split is passed explicitly and gives the three days the tests count on.
        generated = plan.Generate(SplitType::ChestArms_BackShoulders_Legs);
    }

    // Must run before the lookups below, which go through view. Changes made to the plan earlier
    // are already in place when the window is built.
    Programm& Open()
    {
        view = std::make_unique<Programm>(plan, test.environment);
        view->show();
        return *view;
    }

    // Found by object name; a name that does not exist gives null, which the callers do not check.
    QTabWidget* tabs() const { return view->findChild<QTabWidget*>("trainingTabs"); }
    QListWidget* list() const { return view->findChild<QListWidget*>("exerciseList"); }
    QString label() const { return view->findChild<QLabel*>("currentExercise")->text(); }
    QPushButton* button(const char* name) const
    {
        return view->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // The texts on screen, to be held against Names, which is worked out from the plan.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < list()->count(); ++row)
            rows.append(list()->item(row)->text());
        return rows;
    }

    QStringList Names(std::size_t day) const
    {
        QStringList names;
        for (ExerciseId id : plan.trainings[day])
            names.append(ToQString(plan.catalogue.at(id).name));
        return names;
    }

    QString Name(std::size_t day, std::size_t position) const
    {
        return ToQString(plan.catalogue.at(plan.trainings[day][position]).name);
    }

    // Reads the selection, not the current row, since a Qt list may have a current item that is
    // not selected; -1 stands for none.
    int SelectedRow() const
    {
        const auto selected = list()->selectedItems();
        return selected.isEmpty() ? -1 : list()->row(selected.first());
    }

    // Scrolls first, because a row outside the viewport cannot be clicked, and sends the click to
    // the viewport, which takes an item view's mouse events.
    void ClickRow(int row) const
    {
        QListWidgetItem* item = list()->item(row);
        list()->scrollToItem(item);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
    }

    void ClickTab(int tab) const
    {
        // The tabs are drawn by the tab widget's inner bar. Its rectangles are in the bar's own
        // coordinates, so the click must go to the bar too.
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    // The plan view's state: no selection, or row r selected with its name shown.
    void VerifyNoSelection() const
    {
        QCOMPARE(SelectedRow(), -1);
        QCOMPARE(label(), QStringLiteral("Выберите упражнение"));
        QVERIFY(!button("replaceExercise")->isEnabled());
        QVERIFY(!button("exerciseDetails")->isEnabled());
        QVERIFY(button("savePlan")->isEnabled());
    }

    TestEnvironment test;
    // Only handed to the plan's constructor; the fixture gives Generate its split as an argument.
    SplitType storedSplit = SplitType::Random;
    TrainingPlan plan;
    bool generated = false;
    // Declared last and so destroyed first, while the plan and environment it was built on still
    // exist.
    std::unique_ptr<Programm> view;
};

} // namespace

class PlanViewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests and keeps QStandardPaths away from the user's real folders.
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
};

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
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.ClickRow(3);
    QCOMPARE(f.SelectedRow(), 3);
    QCOMPARE(f.label(), f.Name(0, 3));
    QVERIFY(f.button("replaceExercise")->isEnabled());
    QVERIFY(f.button("exerciseDetails")->isEnabled());
}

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

// One row per day, at the first, an inner and the last of six positions, counted from 0.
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
    // Copied before the click, since the replacement alters this training in place.
    const Training before = f.plan.trainings[day];

    f.ClickTab(tab);
    f.ClickRow(row);
    QTest::mouseClick(f.button("replaceExercise"), Qt::LeftButton);

    const Training& after = f.plan.trainings[day];
    QVERIFY(after[position] != before[position]);
    // A replacement has to stay within the group of the exercise it replaces.
    QCOMPARE(f.plan.catalogue.at(after[position]).group, f.plan.catalogue.at(before[position]).group);
    for (std::size_t other = 0; other < after.size(); ++other) {
        if (other != position)
            QCOMPARE(after[other], before[other]);
    }
    QCOMPARE(f.SelectedRow(), row);
    QCOMPARE(f.label(), f.Name(day, position));
    QCOMPARE(f.Rows(), f.Names(day));
    QVERIFY(f.button("replaceExercise")->isEnabled());

    // Leaves the day and returns, so the row is filled from the plan again. For the last tab, (2 +
    // 1) % 3 gives 0.
    f.ClickTab((tab + 1) % 3);
    f.ClickTab(tab);
    QCOMPARE(f.list()->item(row)->text(), f.Name(day, position));
}

void PlanViewTest::sameExerciseTwiceShowsTwoRows()
{
    PlanViewFixture f;
    // Done before Open. The same exercise at positions 1 and 4 must give two separate rows.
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
    // No folder "gone" exists in the test folder, so the second path makes the save fail.
    const QString path = f.test.folder.filePath(folderExists ? QStringLiteral("plan.kpl")
                                                             : QStringLiteral("gone/plan.kpl"));
    f.test.prompts.answers.push_back(ToPath(path));
    f.ClickTab(1);
    f.ClickRow(4);
    const QStringList rows = f.Rows();
    const QString label = f.label();
    // A copy from before the save, used to check both the file's bytes and that the plan is
    // unchanged.
    const auto trainings = f.plan.trainings;

    QTest::mouseClick(f.button("savePlan"), Qt::LeftButton);

    QCOMPARE(f.test.prompts.requests.size(), std::size_t{1});
    const FileDialogRequest& request = f.test.prompts.requests.front();
    QVERIFY(request.kind == FileDialogKind::Save);
    QVERIFY(request.confirmOverwrite);
    if (folderExists) {
        const auto bytes = EncodePlan(trainings);
        QCOMPARE(ReadBytes(path),
                 QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        QVERIFY(f.test.prompts.fileErrors.isEmpty());
    } else {
        // A failed save reports exactly one error with the path, and leaves tab, rows and
        // selection as a successful one does.
        QCOMPARE(f.test.prompts.fileErrors,
                 QStringList{QStringLiteral("Файл %1 не найден.").arg(path)});
    }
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

    QString shownName;
    // Set up before the click, because the modal window has to be read and closed before the
    // checks can run. If it never opens, shownName stays empty and the first check fails.
    OnNextModal<ProgInfo>(f.view.get(), [&](ProgInfo* details) {
        shownName = details->findChild<QLabel*>("exerciseName")->text();
        details->reject();
    });
    QTest::mouseClick(f.button("exerciseDetails"), Qt::LeftButton);

    QCOMPARE(shownName, f.Name(2, 1));
    QCOMPARE(f.tabs()->currentIndex(), 2);
    QCOMPARE(f.SelectedRow(), 1);
    QCOMPARE(f.label(), f.Name(2, 1));
}

// Provides main() and the application object; the moc output follows because the test class is
// defined in this source file.
QTEST_MAIN(PlanViewTest)
#include "planview_test.moc"
