/*
 * Drives the windows through one long user session and checks that a plan survives being saved,
 * replaced by another and loaded again. The session runs inside window.exec(): a handler is set
 * for the next dialog of a given type before the click that opens it, so the steps nest as the
 * dialogs do. What the handlers see goes into locals declared outside them, and most comparisons
 * follow once exec() has returned. File dialogs are answered from a prepared queue, one path for
 * the save and one for the load.
 */
#include "testing/uitesting.h"

#include "common/textconvert.h"
#include "details/exercisedetails.h"
#include "mainwindow/mainwindow.h"
#include "planview/planview.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

// Scrolls first because visualItemRect() gives viewport coordinates, and a row out of view would
// put the click outside the viewport.
void ClickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The names the plan view lists on each of its three tabs.
QList<QStringList> ListedDays(PlanView* view)
{
    auto* tabs = view->findChild<QTabBar*>("trainingTabs");
    auto* list = view->findChild<QListWidget*>("exerciseList");
    QList<QStringList> days;
    for (int tab = 0; tab < 3; ++tab) {
        // The three tabs share one list, so each must be selected before its rows are read.
        tabs->setCurrentIndex(tab);
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows.append(list->item(row)->text());
        days.append(rows);
    }
    // Leaves the view on the first tab, whichever one was selected before.
    tabs->setCurrentIndex(0);
    return days;
}

} // namespace

class JourneyTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode moves the standard paths to test locations, away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void generateViewReplaceSaveDetailsLoadAndExit();
};

// Start, generate, view, replace, save, details, close, load the saved file and see the same
// plan, exit; the settings hold what the window showed.
void JourneyTest::generateViewReplaceSaveDetailsLoadAndExit()
{
    TestEnvironment test;
    WriteBytes(test.settingsFile(), QByteArray("\x01\x00", 2));
    const QString planFile = test.folder.filePath(QStringLiteral("week.kpl"));
    test.prompts.answers = {toPath(planFile), toPath(planFile)};

    MainWindow window(test.environment);
    QList<QStringList> savedDays;
    QList<QStringList> loadedDays;
    QString replacedName;
    QString detailsName;
    QStringList detailsTabs;
    // A failed check inside a lambda leaves only that lambda, so this flag shows whether the steps
    // ran to the end.
    bool finished = false;

    InNextModal<MainWindow>(&window, [&](MainWindow* main) {
        QVERIFY(main->findChild<QRadioButton*>("split0")->isChecked());
        QTest::mouseClick(main->findChild<QRadioButton*>("split1"), Qt::LeftButton);
        QTest::mouseClick(main->findChild<QCheckBox*>("useMachines"), Qt::LeftButton);

        InNextModal<PlanView>(main, [&](PlanView* view) {
            auto* list = view->findChild<QListWidget*>("exerciseList");
            auto* tabs = view->findChild<QTabBar*>("trainingTabs");
            tabs->setCurrentIndex(1);
            ClickRow(list, 2);
            const QString before = list->item(2)->text();
            QTest::mouseClick(view->findChild<QPushButton*>("replaceExercise"), Qt::LeftButton);
            replacedName = view->findChild<QLabel*>("currentExercise")->text();
            // Names repeat only across groups, and a replacement stays in its group.
            QVERIFY(replacedName != before);
            QCOMPARE(list->item(2)->text(), replacedName);

            QTest::mouseClick(view->findChild<QPushButton*>("savePlan"), Qt::LeftButton);

            InNextModal<ExerciseDetails>(view, [&](ExerciseDetails* details) {
                detailsName = details->findChild<QLabel*>("exerciseName")->text();
                auto* pages = details->findChild<QTabBar*>("pageTabs");
                for (int page = 0; page < pages->count(); ++page)
                    detailsTabs.append(pages->tabText(page));
                details->reject();
            });
            QTest::mouseClick(view->findChild<QPushButton*>("exerciseDetails"), Qt::LeftButton);

            savedDays = ListedDays(view);
            view->reject();
        });
        QTest::mouseClick(main->findChild<QPushButton*>("generate"), Qt::LeftButton);

        // Something else in between, so that the load has a different plan to replace.
        QVERIFY(main->plan().Generate(SplitType::ChestArms_BackShoulders_Legs));

        InNextModal<PlanView>(main, [&](PlanView* view) {
            loadedDays = ListedDays(view);
            view->reject();
        });
        main->findChild<QAction*>("actionLoad")->trigger();

        main->findChild<QAction*>("actionExit")->trigger();
        finished = true;
    });

    QCOMPARE(window.exec(), 0);
    QVERIFY(finished);
    QCOMPARE(detailsName, replacedName);
    QVERIFY(detailsTabs.size() >= 2);
    QCOMPARE(detailsTabs.front(), QStringLiteral("Описание"));
    QCOMPARE(savedDays.size(), 3);
    // Tab 1, row 2 is where the replacement was made, so the saved plan must hold the new name
    // there.
    QCOMPARE(savedDays[1][2], replacedName);
    QCOMPARE(loadedDays, savedDays);
    QCOMPARE(ReadBytes(planFile).size(), 36);
    QVERIFY(test.prompts.errors.isEmpty());
    // The file began as 01 00; one click turned the machines off and another chose split1, which
    // gives 00 01.
    QCOMPARE(ReadBytes(test.settingsFile()), QByteArray("\x00\x01", 2));
}

QTEST_MAIN(JourneyTest)
#include "journey_test.moc"
