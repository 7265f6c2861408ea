/*
 * Tests the main window against its environment: the two settings bytes, the goal kept in an INI
 * file, plan generation and loading, and the diary export. Settings files and substitute resource
 * stores are put into a TestEnvironment first, because the window reads them while it is
 * constructed. A test then drives the widgets or menu actions and compares the plan, the recorded
 * messages and the bytes left on disk. Where a plan view may open, a handler is set beforehand
 * that closes it and passes on what it saw.
 */
#include "testing/uitesting.h"

#include "app/application.h"
#include "catalogue/resourcestore.h"
#include "common/prescriptiontexts.h"
#include "common/textconvert.h"
#include "diary/diarycsv.h"
#include "mainwindow/mainwindow.h"
#include "planview/planview.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "support/filesizelimit.h"
#include "support/filledfifo.h"

#include <algorithm>
#include <optional>
#include <cstdlib>
#include <set>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

// The built-in workbook cut after its header row and the given number of data rows.
class TruncatedWorkbook final : public ResourceStore {
public:
    // Row 0 is the header, so the loop passes dataRows + 1 closing row tags: 0 keeps the header
    // alone, 20 keeps the header and twenty rows. The 6 is the length of that tag and puts end
    // just behind it, where the next search starts. The workbook must hold at least that many
    // rows.
    explicit TruncatedWorkbook(int dataRows)
    {
        const std::span<const char> full = EmbeddedWorkbook();
        const std::string_view text(full.data(), full.size());
        std::size_t end = 0;
        for (int row = 0; row <= dataRows; ++row)
            end = text.find("</Row>", end) + 6;
        // The cut drops the closing tags of the table, worksheet and workbook, so they are added
        // again to keep the XML well formed.
        m_bytes = std::string(text.substr(0, end)) + "</Table></Worksheet></Workbook>";
    }
    // Answers whatever name and type is asked for with the same bytes. The span points into
    // m_bytes, so this object must outlive its readers.
    std::optional<std::span<const char>> Find(std::string_view, int) const override
    {
        return std::span<const char>(m_bytes.data(), m_bytes.size());
    }

private:
    std::string m_bytes;
};

class NoResources final : public ResourceStore {
public:
    std::optional<std::span<const char>> Find(std::string_view, int) const override
    {
        return std::nullopt;
    }
};

// The checked radio buttons of a group box, by object name.
QString CheckedButton(const MainWindow& window, const char* group)
{
    // Collects every checked button instead of stopping at the first, so two checked at once give
    // a joined name such as "split1,split2" and none gives an empty string; both fail a comparison
    // with a single name.
    QStringList checked;
    for (QRadioButton* button : window.findChild<QGroupBox*>(group)->findChildren<QRadioButton*>()) {
        if (button->isChecked())
            checked.append(button->objectName());
    }
    return checked.join(QLatin1Char(','));
}

QString CheckedSplitButton(const MainWindow& window)
{
    return CheckedButton(window, "programType");
}

QAction* MenuAction(const MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// The groups as plain numbers, to compare with the numbers in the data table. Several exercises of
// one group count once.
std::set<std::int32_t> GroupsOf(const TrainingPlan& plan, std::size_t day)
{
    std::set<std::int32_t> groups;
    for (ExerciseId id : plan.trainings[day])
        groups.insert(static_cast<std::int32_t>(plan.catalogue.at(id).group));
    return groups;
}

} // namespace

// Slots ending in _data supply the rows for the test of the same name, which runs once for each
// row in a fresh TestEnvironment.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void settingsShownAndWrittenBack_data();
    void settingsShownAndWrittenBack();
    void everyWayOfClosingWritesTheSettings_data();
    void everyWayOfClosingWritesTheSettings();
    void checkBoxClickedTwice_data();
    void checkBoxClickedTwice();
    void buttonAndMenuGenerateAlike_data();
    void buttonAndMenuGenerateAlike();
    void aboutShowsTheExerciseCount();
    void menuOpensFromTheKeyboard();
    void cancelledLoadChangesNothing();
    void refusedLoadChangesNothing_data();
    void refusedLoadChangesNothing();
    void failedCatalogueLoadEndsWithoutSettings_data();
    void failedCatalogueLoadEndsWithoutSettings();
    void failedSettingsWriteKeepsTheWindowOpen();
    void catalogueTooSmallForAPlan();
    void goalRememberedBesideTheSettings_data();
    void goalRememberedBesideTheSettings();
    void planViewShowsTheGoalChosenWhenItOpens();
    void diaryExportWritesTheCsv();
    void emptyDiaryExportsNothing();
};

// The first byte is the machines switch and the second the split. Values out of range are
// corrected and the corrected form is written back: 05 counts as on and becomes 01, 07 selects
// split3 and becomes 03.
void MainWindowTest::settingsShownAndWrittenBack_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("machines");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("no file") << QByteArray() << true << "split3" << QByteArray("\x01\x03", 2);
    QTest::newRow("00 02") << QByteArray("\x00\x02", 2) << false << "split2" << QByteArray("\x00\x02", 2);
    QTest::newRow("05 01") << QByteArray("\x05\x01", 2) << true << "split1" << QByteArray("\x01\x01", 2);
    QTest::newRow("01 07") << QByteArray("\x01\x07", 2) << true << "split3" << QByteArray("\x01\x03", 2);
    // 200 does not fit a signed byte and would read as -56 there; it has to end at split3 as 07
    // does, not at the low end.
    QTest::newRow("split type 200") << QByteArray("\x00\xC8", 2) << false << "split3"
                                    << QByteArray("\x00\x03", 2);
}

void MainWindowTest::settingsShownAndWrittenBack()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, machines);
    QFETCH(QString, checked);
    QFETCH(QByteArray, written);

    TestEnvironment test;
    // A null array means that no file is written, which differs from a file with no bytes.
    if (!stored.isNull())
        WriteBytes(test.settingsFile(), stored);

    MainWindow window(test.environment);
    // Checked before exec(), so the settings must already be applied when the constructor returns.
    QCOMPARE(window.plan().useMachines, machines);
    QCOMPARE(window.findChild<QCheckBox*>("useMachines")->isChecked(), machines);
    QCOMPARE(CheckedSplitButton(window), checked);

    // A zero timer fires only once exec() runs the event loop, so the close reaches a running
    // window.
    QTimer::singleShot(0, &window, [&] { window.close(); });
    QCOMPARE(window.exec(), 0);
    QCOMPARE(ReadBytes(test.settingsFile()), written);
    QVERIFY(test.prompts.messages.isEmpty());
}

void MainWindowTest::everyWayOfClosingWritesTheSettings_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Выход") << "exit";
    QTest::newRow("close request") << "close";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Enter") << "enter";
}

void MainWindowTest::everyWayOfClosingWritesTheSettings()
{
    QFETCH(QString, way);
    TestEnvironment test;
    MainWindow window(test.environment);

    QTimer::singleShot(0, &window, [&] {
        // With no file the window starts with machines on and split3; the two clicks make that off
        // and split2, so the expected 00 02 can't come from the defaults.
        QTest::mouseClick(window.findChild<QRadioButton*>("split2"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QCheckBox*>("useMachines"), Qt::LeftButton);
        if (way == QLatin1String("exit")) {
            MenuAction(window, "actionExit")->trigger();
        } else if (way == QLatin1String("close")) {
            window.close();
        } else if (way == QLatin1String("escape")) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            auto* checkBox = window.findChild<QCheckBox*>("useMachines");
            // Return goes to the focused check box and has to close the window without toggling
            // the box; a toggle would switch machines back on and write 01 02.
            checkBox->setFocus();
            QTest::keyClick(checkBox, Qt::Key_Return);
        }
    });
    QCOMPARE(window.exec(), 0);
    QVERIFY(!window.isVisible());
    QCOMPARE(ReadBytes(test.settingsFile()), QByteArray("\x00\x02", 2));
}

void MainWindowTest::checkBoxClickedTwice_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("first");
    QTest::newRow("starts on") << QByteArray() << true;
    QTest::newRow("starts off") << QByteArray("\x00\x00", 2) << false;
}

// The plan has to follow the box at each click, not only when the window closes. Starting on, the
// flag goes to off and back to on.
void MainWindowTest::checkBoxClickedTwice()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, first);
    TestEnvironment test;
    if (!stored.isNull())
        WriteBytes(test.settingsFile(), stored);
    MainWindow window(test.environment);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* checkBox = window.findChild<QCheckBox*>("useMachines");

    QTest::mouseClick(checkBox, Qt::LeftButton);
    QCOMPARE(window.plan().useMachines, !first);
    QCOMPARE(checkBox->isChecked(), !first);
    QTest::mouseClick(checkBox, Qt::LeftButton);
    QCOMPARE(window.plan().useMachines, first);
    QCOMPARE(checkBox->isChecked(), first);
}

void MainWindowTest::buttonAndMenuGenerateAlike_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("split");
    QTest::addColumn<std::set<std::int32_t>>("dayOneGroups");
    QTest::addColumn<std::set<std::int32_t>>("dayTwoGroups");

    const std::set<std::int32_t> presetOneA = {7, 3, 8};
    const std::set<std::int32_t> presetOneB = {6, 2, 5};
    const std::set<std::int32_t> presetTwoA = {7, 6};
    const std::set<std::int32_t> presetTwoB = {2, 3, 4, 8, 5};
    QTest::newRow("button, preset 1") << false << "split1" << presetOneA << presetOneB;
    QTest::newRow("menu, preset 1") << true << "split1" << presetOneA << presetOneB;
    QTest::newRow("button, preset 2") << false << "split2" << presetTwoA << presetTwoB;
    QTest::newRow("menu, preset 2") << true << "split2" << presetTwoA << presetTwoB;
}

void MainWindowTest::buttonAndMenuGenerateAlike()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, split);
    QFETCH(std::set<std::int32_t>, dayOneGroups);
    QFETCH(std::set<std::int32_t>, dayTwoGroups);

    TestEnvironment test;
    MainWindow window(test.environment);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QRadioButton*>(split), Qt::LeftButton);

    QStringList listed;
    bool viewOpened = false;
    InNextModal<PlanView>(&window, [&](PlanView* view) {
        viewOpened = true;
        auto* list = view->findChild<QListWidget*>("exerciseList");
        for (int row = 0; row < list->count(); ++row)
            listed.append(list->item(row)->text());
        view->reject();
    });
    if (fromMenu)
        MenuAction(window, "actionGenerate")->trigger();
    else
        QTest::mouseClick(window.findChild<QPushButton*>("generate"), Qt::LeftButton);

    QVERIFY(viewOpened);
    const TrainingPlan& plan = window.plan();
    for (std::size_t day = 0; day < 3; ++day)
        QCOMPARE(plan.trainings[day].size(), std::size_t{6});
    const auto dayOne = GroupsOf(plan, 0);
    const auto dayTwo = GroupsOf(plan, 1);
    // The day may use fewer groups than allowed but none outside them: for split1, day one passes
    // with {7, 3} and fails with {7, 2}. std::includes needs sorted ranges, which std::set
    // provides.
    QVERIFY(std::includes(dayOneGroups.begin(), dayOneGroups.end(), dayOne.begin(), dayOne.end()));
    QVERIFY(std::includes(dayTwoGroups.begin(), dayTwoGroups.end(), dayTwo.begin(), dayTwo.end()));
    // Day three is tested for equality: group 9 and nothing else, for both splits.
    QCOMPARE(GroupsOf(plan, 2), std::set<std::int32_t>{9});

    QStringList dayOneNames;
    for (ExerciseId id : plan.trainings[0])
        dayOneNames.append(toQString(plan.catalogue.at(id).name));
    // The view opens on the first day and keeps the plan's order, so names and order must both
    // match.
    QCOMPARE(listed, dayOneNames);
}

void MainWindowTest::aboutShowsTheExerciseCount()
{
    TestEnvironment test;
    MainWindow window(test.environment);
    MenuAction(window, "actionAbout")->trigger();
    // The 90 is the size of the built-in catalogue and changes with the workbook.
    // refusedLoadChangesNothing_data relies on the same number.
    QCOMPARE(test.prompts.messages,
             QStringList{QStringLiteral("Kelvado версия CE-1.0\nРазработка: команда Kelvado\n"
                                        "Связь: kelvado@example.org\nУпражнений в базе 90")});
}

void MainWindowTest::menuOpensFromTheKeyboard()
{
    TestEnvironment test;
    MainWindow window(test.environment);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* options = window.findChild<QMenu*>("optionsMenu");
    QCOMPARE(options->title().remove(QLatin1Char('&')), QStringLiteral("Опции"));
    QStringList commands;
    // A separator is an action too, with an empty text, so adding one to the menu would change
    // this list.
    for (const QAction* action : options->actions())
        commands.append(action->text().remove(QLatin1Char('&')));
    QCOMPARE(commands, (QStringList{QStringLiteral("Сгенерировать программу"),
                                    QStringLiteral("Загрузить программу"),
                                    QStringLiteral("Экспорт дневника…"),
                                    QStringLiteral("Об Kelvado"), QStringLiteral("Выход")}));

    QTest::keyClick(window.findChild<QCheckBox*>("useMachines"), Qt::Key_F10);
    // The menu may appear only after further events, so the check is repeated until it succeeds or
    // times out.
    QTRY_VERIFY(options->isVisible());
    options->close();
}

// No answer is queued, so the file dialog ends as if cancelled. The plan generated beforehand
// gives the comparison something to lose.
void MainWindowTest::cancelledLoadChangesNothing()
{
    TestEnvironment test;
    MainWindow window(test.environment);
    QVERIFY(window.plan().Generate(SplitType::Random));
    const auto before = window.plan().trainings;

    bool viewOpened = false;
    InNextModal<PlanView>(&window, [&](PlanView* view) {
        viewOpened = true;
        view->reject();
    });
    MenuAction(window, "actionLoad")->trigger();
    // Lets events still in the queue run first; a view opened late would otherwise escape the
    // check below.
    QVERIFY(ProcessEventsUntilIdle());

    QVERIFY(!viewOpened);
    QCOMPARE(window.plan().trainings, before);
    QCOMPARE(test.prompts.requests.size(), std::size_t{1});
    const FileDialogRequest& request = test.prompts.requests.front();
    QVERIFY(request.kind == FileDialogKind::Open);
    QCOMPARE(request.defaultSuffix, QStringLiteral("kpl"));
    QCOMPARE(request.filterPattern, QStringLiteral("*.kpl"));
    QVERIFY(test.prompts.errors.isEmpty());
}

void MainWindowTest::refusedLoadChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    // Has the full length of a plan file, so it gets past the length check and is refused for its
    // id alone. Ids run from 0 to 89 in a catalogue of 90.
    QByteArray unknownId(36, '\0');
    unknownId[10] = static_cast<char>(90); // the first id past the catalogue
    // A null array leaves the file out, and %1 stands for the path that the test fills in.
    QTest::newRow("missing") << QByteArray() << "Файл %1 не найден.";
    QTest::newRow("35 bytes") << QByteArray(35, '\0')
                              << "Файл %1 слишком короткий и не является программой тренировок.";
    QTest::newRow("unknown exercise") << unknownId
                                      << "Файл %1 содержит упражнения, которых нет в базе.";
}

void MainWindowTest::refusedLoadChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    TestEnvironment test;
    const QString path = test.folder.filePath(QStringLiteral("plan.kpl"));
    if (!content.isNull())
        WriteBytes(path, content);
    test.prompts.answers.push_back(toPath(path));

    MainWindow window(test.environment);
    QVERIFY(window.plan().Generate(SplitType::Random));
    const auto before = window.plan().trainings;
    bool viewOpened = false;
    InNextModal<PlanView>(&window, [&](PlanView* view) {
        viewOpened = true;
        view->reject();
    });
    MenuAction(window, "actionLoad")->trigger();
    QVERIFY(ProcessEventsUntilIdle());

    QCOMPARE(test.prompts.errors, QStringList{error.arg(path)});
    QVERIFY(!viewOpened);
    QCOMPARE(window.plan().trainings, before);
}

void MainWindowTest::failedCatalogueLoadEndsWithoutSettings_data()
{
    QTest::addColumn<bool>("headerOnly");
    QTest::newRow("header row only") << true;
    QTest::newRow("no resource") << false;
}

void MainWindowTest::failedCatalogueLoadEndsWithoutSettings()
{
    QFETCH(bool, headerOnly);
    TestEnvironment test;
    // Both stores are declared before any window and live to the end of the test, since the
    // environment only holds a pointer to one of them. Zero data rows leave the header alone.
    const TruncatedWorkbook headerOnlyResources(0);
    const NoResources noResources;
    // The two classes have no pointer type in common, so one side is cast to the base for the
    // conditional to compile.
    test.environment.resources = headerOnly ? static_cast<const ResourceStore*>(&headerOnlyResources)
                                            : &noResources;

    {
        // The inner scope destroys this window before runMainWindow() makes its own.
        MainWindow window(test.environment);
        QCOMPARE(test.prompts.messages, QStringList{QStringLiteral("Ошибка загрузки базы данных")});
        QVERIFY(!window.catalogueLoaded());
    }

    // The program ends after the message, with a failure, and never shows the window.
    test.prompts.messages.clear();
    QCOMPARE(runMainWindow(test.environment), EXIT_FAILURE);
    QCOMPARE(test.prompts.messages, QStringList{QStringLiteral("Ошибка загрузки базы данных")});
    QVERIFY(QApplication::topLevelWidgets().isEmpty()
            || std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                            [](const QWidget* widget) { return widget->isVisible(); }));
    // A failed start must not leave settings behind, not even the defaults.
    QVERIFY(ReadBytes(test.settingsFile()).isNull());
}

void MainWindowTest::failedSettingsWriteKeepsTheWindowOpen()
{
    TestEnvironment test;
    MainWindow window(test.environment);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    {
        // A file size limit of one byte makes the second byte of the settings fail to be written.
        const testsupport::FileSizeLimit limit(1);
        MenuAction(window, "actionExit")->trigger();
    }

    QCOMPARE(test.prompts.errors,
             QStringList{QStringLiteral("Ошибка при обращении к файлу %1.").arg(test.settingsFile())});
    QVERIFY(ProcessEventsUntilIdle());
    // The events have run by now, so a close that was merely queued would show here.
    QVERIFY(window.isVisible());
    // The byte that fitted must not remain as a half-written settings file.
    QVERIFY(ReadBytes(test.settingsFile()).isNull());

    // The next attempt succeeds and ends the window.
    QTimer::singleShot(0, &window, [&] { MenuAction(window, "actionExit")->trigger(); });
    QCOMPARE(window.exec(), 0);
    QCOMPARE(ReadBytes(test.settingsFile()), QByteArray("\x01\x03", 2));
}

void MainWindowTest::catalogueTooSmallForAPlan()
{
    TestEnvironment test;
    // The first twenty rows hold only biceps and triceps exercises: no legs for day 3.
    const TruncatedWorkbook twentyRows(20);
    test.environment.resources = &twentyRows;
    MainWindow window(test.environment);
    // Twenty rows still load as a catalogue; it is the generate command that has to refuse, not
    // the constructor.
    QCOMPARE(window.plan().catalogue.size(), std::size_t{20});

    bool viewOpened = false;
    InNextModal<PlanView>(&window, [&](PlanView* view) {
        viewOpened = true;
        view->reject();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("generate"), Qt::LeftButton);
    QVERIFY(ProcessEventsUntilIdle());

    QVERIFY(!viewOpened);
    QCOMPARE(test.prompts.messages,
             QStringList{QStringLiteral("В базе недостаточно упражнений, чтобы составить программу.")});
    // The refusal must not leave a partly filled plan.
    for (const Training& day : window.plan().trainings)
        QVERIFY(day.empty());
}

// The chosen goal differs from the one shown at the start in each row, so a written value proves
// that the click was saved. An empty written value means that nothing may be written. The words
// folder and fifo are markers for the test, not file contents.
void MainWindowTest::goalRememberedBesideTheSettings_data()
{
    QTest::addColumn<QByteArray>("stored"); // kelvado.ini; null for none, "folder" for a folder
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");

    QTest::newRow("no file") << QByteArray() << "goalHypertrophy" << "goalStrength" << "strength";
    QTest::newRow("strength") << QByteArray("[General]\ngoal=strength\n") << "goalStrength"
                              << "goalEndurance" << "endurance";
    QTest::newRow("endurance") << QByteArray("[General]\ngoal=endurance\n") << "goalEndurance"
                               << "goalHypertrophy" << "hypertrophy";
    QTest::newRow("unknown value") << QByteArray("[General]\ngoal=power\n") << "goalHypertrophy"
                                   << "goalEndurance" << "endurance";
    QTest::newRow("no key") << QByteArray("[General]\nother=1\n") << "goalHypertrophy"
                            << "goalStrength" << "strength";
    QTest::newRow("not an INI file") << QByteArray("\x01\x03 garbage", 10) << "goalHypertrophy"
                                     << "goalStrength" << "strength";
    QTest::newRow("a folder in its place") << QByteArray("folder") << "goalHypertrophy"
                                           << "goalStrength" << QString();
    // Neither read nor written: opening it would wait for a writer or a reader.
    QTest::newRow("a FIFO in its place") << QByteArray("fifo") << "goalHypertrophy"
                                         << "goalStrength" << QString();
}

void MainWindowTest::goalRememberedBesideTheSettings()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, checked);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    TestEnvironment test;
    const QString iniFile = QFileInfo(test.settingsFile()).dir().filePath(QStringLiteral("kelvado.ini"));
    // Only one row needs a FIFO; the optional keeps it alive until the test ends, past both the
    // window and the checks.
    std::optional<testsupport::FilledFifo> fifo;
    if (stored == "folder")
        QVERIFY(QDir().mkpath(iniFile));
    else if (stored == "fifo")
        fifo.emplace(toPath(iniFile), std::vector<unsigned char>{'g', 'o', 'a', 'l'});
    else if (!stored.isNull())
        WriteBytes(iniFile, stored);

    {
        // The inner scope ends the first window before the file is read back and a second window
        // is made.
        MainWindow window(test.environment);
        QCOMPARE(CheckedButton(window, "trainingGoal"), checked);
        window.findChild<QRadioButton*>(chosen)->click();
        QTimer::singleShot(0, &window, [&] { MenuAction(window, "actionExit")->trigger(); });
        QCOMPARE(window.exec(), 0);
    }

    // The two bytes stay two bytes; the goal lives beside them.
    QCOMPARE(ReadBytes(test.settingsFile()), QByteArray("\x01\x03", 2));
    if (written.isEmpty()) {
        // isFile() is false for a folder and for a FIFO alike, so the two lines together show that
        // neither was replaced by a regular file.
        QCOMPARE(QFileInfo(iniFile).isDir(), stored == "folder");
        QCOMPARE(QFileInfo(iniFile).isFile(), false);
        return;
    }
    QSettings ini(iniFile, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("goal")).toString(), written);
    // A new window has to show the stored goal, so writing and reading must agree on the words.
    MainWindow again(test.environment);
    QCOMPARE(CheckedButton(again, "trainingGoal"), chosen);
}

// The goal is the one checked when the plan view opens; the plan itself does not change with it.
void MainWindowTest::planViewShowsTheGoalChosenWhenItOpens()
{
    TestEnvironment test;
    MainWindow window(test.environment);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Chooses a goal, generates a plan and returns the tooltips of the first day's rows. Every
    // call makes a new plan, so its result has to be compared before the next call.
    const auto prescriptionsShown = [&](const char* goalButton) {
        window.findChild<QRadioButton*>(goalButton)->click();
        QStringList shown;
        InNextModal<PlanView>(&window, [&](PlanView* view) {
            auto* list = view->findChild<QListWidget*>("exerciseList");
            for (int row = 0; row < list->count(); ++row)
                shown.append(list->item(row)->toolTip());
            view->reject();
        });
        MenuAction(window, "actionGenerate")->trigger();
        return shown;
    };
    const QStringList strength = prescriptionsShown("goalStrength");
    QCOMPARE(strength.size(), 6);
    for (int row = 0; row < 6; ++row) {
        const ExerciseId id = window.plan().trainings[0][static_cast<std::size_t>(row)];
        // The expected text comes from the program's own functions, so this checks that the right
        // goal and exercise reach each row, not the wording. The kind is looked up for each id
        // because the prescription depends on it.
        QCOMPARE(strength[row], prescriptionText(Prescribe(TrainingGoal::Strength,
                                                           test.coaching.KindOf(id))));
    }
    const QStringList endurance = prescriptionsShown("goalEndurance");
    for (int row = 0; row < 6; ++row) {
        // The ids are read again because the second call has replaced the plan.
        const ExerciseId id = window.plan().trainings[0][static_cast<std::size_t>(row)];
        QCOMPARE(endurance[row], prescriptionText(Prescribe(TrainingGoal::Endurance,
                                                            test.coaching.KindOf(id))));
    }
}

void MainWindowTest::diaryExportWritesTheCsv()
{
    TestEnvironment test;
    test.diaryStore.exists = true;
    const QDateTime started(QDate(2026, 12, 12), QTime(18, 30));
    // Weights are in thousandths of the exported unit: 62'500 is printed as 62,5. This second set
    // supplies the line that is searched for below.
    test.diaryStore.AddWorkout(started, 46, {{60'000, 8}, {62'500, 6}});
    // A folder of its own, so that the listing below holds nothing but what the export left there.
    const QString target = test.folder.filePath(QStringLiteral("export/diary.csv"));
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    WriteBytes(target, "old");
    test.prompts.answers.push_back(toPath(target));

    MainWindow window(test.environment);
    MenuAction(window, "actionExportDiary")->trigger();

    QCOMPARE(test.prompts.requests.size(), std::size_t{1});
    const FileDialogRequest& request = test.prompts.requests.front();
    QCOMPARE(request.kind, FileDialogKind::Save);
    QCOMPARE(request.filterPattern, QStringLiteral("*.csv"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("csv"));
    QVERIFY(request.confirmOverwrite);
    // Comparing with diaryCsv() shows that the file holds the complete text unchanged; the literal
    // line after it pins the format itself, with its semicolons, decimal comma and CRLF.
    QCOMPARE(ReadBytes(target), diaryCsv(test.diaryStore.Open({}, false).diary->allSets(),
                                         window.plan().catalogue));
    QVERIFY(ReadBytes(target).contains("2026-12-12;1;Жим лежа на горизонтальной скамье;Грудь;2;62,5;6\r\n"));
    // Hidden files are listed too, so a leftover temporary file would be noticed.
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("diary.csv")});

    // An error while writing is the same box as a plan file's, and the old file stays.
    test.prompts.answers.push_back(toPath(target));
    {
        // The exported text is longer than 16 bytes, so the write can't complete.
        const testsupport::FileSizeLimit limit(16);
        MenuAction(window, "actionExportDiary")->trigger();
    }
    QCOMPARE(test.prompts.errors.size(), 1);
    QVERIFY(test.prompts.errors.front().contains(target));
    // 62,5 comes from the first export, so finding it shows that the failed one didn't destroy the
    // file.
    QVERIFY(ReadBytes(target).contains("62,5"));
}

// The store starts without a diary. The message has to come instead of the file dialog, so no
// request is recorded.
void MainWindowTest::emptyDiaryExportsNothing()
{
    TestEnvironment test;
    MainWindow window(test.environment);
    MenuAction(window, "actionExportDiary")->trigger();
    QCOMPARE(test.prompts.messages, QStringList{QStringLiteral("В дневнике тренировок пока нет записей.")});
    QVERIFY(test.prompts.requests.empty());
    // Reading does not make a diary.
    QVERIFY(!test.diaryStore.exists);
}

// Supplies main() with a QApplication; the moc file follows because the Q_OBJECT class is defined
// in a source file, not a header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
