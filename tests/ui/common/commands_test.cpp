/*
 * Checks what the interface does when a command fails: one error text appears, while the plan and
 * the windows stay as they were. The exception tests share a Trap with the plan's random source,
 * so a test can draw one plan normally, set the trap and make a later draw throw. The trap clears
 * itself as it fires, and repeating the same command then shows that the program has recovered.
 * The last test fails without an exception, through a chosen path that is not a regular file.
 */
#include "testing/uitesting.h"

#include "catalogue/catalogueloader.h"
#include "common/commands.h"
#include "common/textconvert.h"
#include "mainwindow/mainwindow.h"
#include "planview/planview.h"
#include "support/filledfifo.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <optional>


using namespace kelvado;
using namespace kelvado::testing;

namespace {

// When a draw throws: after how many more draws, and what.
struct Trap {
    // Empty while no draw is to throw; drawsBefore is then neither read nor changed.
    std::optional<Thrown> thrown;
    int drawsBefore = 0;
};

// Hands out 0, 1, 2, …; a set trap throws at its draw, once.
class FailingRandom final : public RandomSource {
public:
    // The test keeps the same trap, so it can set it after the source has been handed to the plan.
    explicit FailingRandom(std::shared_ptr<Trap> trap) : m_trap(std::move(trap)) {}

    std::uint32_t Next() override
    {
        // With drawsBefore at 8, eight draws find 8 down to 1 and pass, and the ninth finds 0 and
        // throws.
        if (m_trap->thrown && m_trap->drawsBefore-- == 0) {
            const Thrown thrown = *m_trap->thrown;
            // Cleared before the throw, since nothing after Throw runs; the copy above keeps the
            // value that the reset destroys. m_next is not advanced by a failed draw.
            m_trap->thrown.reset();
            Throw(thrown);
        }
        return m_next++;
    }

private:
    std::shared_ptr<Trap> m_trap;
    // Goes on counting from one plan to the next, so a second plan from the same source is drawn
    // from other numbers than the first.
    std::uint32_t m_next = 0;
};

const QString InternalError = QStringLiteral("Внутренняя ошибка: команда не выполнена.");
const QString OutOfMemory = QStringLiteral("Недостаточно памяти: команда не выполнена.");

} // namespace


class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void runCommandReportsAnyException_data();
    void runCommandReportsAnyException();
    void failedGenerateKeepsThePlanAndTheWindow();
    void failedReplaceKeepsThePlanAndTheView();
    void planFileThatIsNoFileIsRefusedWithItsOwnText();
};

void CommandsTest::runCommandReportsAnyException_data()
{
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("text");
    QTest::newRow("failed lookup") << Thrown::OutOfRange << InternalError;
    QTest::newRow("out of memory") << Thrown::BadAlloc << OutOfMemory;
    QTest::newRow("not an exception class") << Thrown::NotAnException << InternalError;
}

void CommandsTest::runCommandReportsAnyException()
{
    QFETCH(Thrown, thrown);
    QFETCH(QString, text);
    FakePrompts prompts;
    // runCommand has to catch the exception itself, even a thrown value of no exception class. If
    // it escaped, it would leave the test function before the checks below.
    const bool ended = runCommand(prompts, nullptr, [&] { Throw(thrown); });
    QVERIFY(!ended);
    QCOMPARE(prompts.errors, QStringList{text});
    QVERIFY(prompts.messages.isEmpty());
}

// An exception in the middle of drawing a plan: the box, the previous plan as it was, and a
// window that goes on working.
void CommandsTest::failedGenerateKeepsThePlanAndTheWindow()
{
    TestEnvironment test;
    auto trap = std::make_shared<Trap>();
    // Set before the window is built from this environment. Each source made here counts from 0
    // but obeys the one shared trap.
    test.environment.makeRandom = [trap] { return std::make_unique<FailingRandom>(trap); };
    MainWindow window(test.environment);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.plan().Generate(SplitType::ChestArms_BackShoulders_Legs));
    // A copy, so it keeps the old plan whatever the failed command does to the window's own.
    const auto before = window.plan().trainings;

    bool viewOpened = false;
    // Left waiting before the click, because a modal view runs its own event loop and would hold
    // up the click. The failed command opens no view, so the same handler is still there to close
    // the one opened by the later, successful command.
    InNextModal<PlanView>(&window, [&](PlanView* view) {
        viewOpened = true;
        view->reject();
    });
    // Half way through: day 1 drawn, day 2 begun.
    *trap = {Thrown::OutOfRange, 8};
    QTest::mouseClick(window.findChild<QPushButton*>("generate"), Qt::LeftButton);

    QCOMPARE(test.prompts.errors, QStringList{InternalError});
    QCOMPARE(window.plan().trainings, before);
    QVERIFY(!viewOpened);
    QVERIFY(ProcessEventsUntilIdle());
    QVERIFY(window.isVisible());

    // The same command works again once nothing throws.
    window.findChild<QAction*>("actionGenerate")->trigger();
    QVERIFY(viewOpened);
    QVERIFY(window.plan().trainings != before);
    // Still the one error of the failed attempt; the repeated command added none.
    QCOMPARE(test.prompts.errors.size(), 1);
}

void CommandsTest::failedReplaceKeepsThePlanAndTheView()
{
    TestEnvironment test;
    auto trap = std::make_shared<Trap>();
    TrainingPlan plan(std::make_unique<FailingRandom>(trap));
    // Exercises are drawn from the catalogue, so it has to be loaded before Generate.
    QVERIFY(LoadCatalogue(plan.catalogue, test.resources));
    QVERIFY(plan.Generate(SplitType::BackTriceps_ChestBiceps_Legs));
    const auto before = plan.trainings;

    PlanView view(plan, test.coaching, test.environment);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* list = view.findChild<QListWidget*>("exerciseList");
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list. It picks the third exercise.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    const QString label = view.findChild<QLabel*>("currentExercise")->text();
    // Makes sure the click selected something, otherwise the unchanged label after the failure
    // would prove nothing.
    QCOMPARE(label, list->item(2)->text());

    *trap = {Thrown::BadAlloc, 0};
    // With no draws let through, the first draw made for the replacement throws.
    QTest::mouseClick(view.findChild<QPushButton*>("replaceExercise"), Qt::LeftButton);

    QCOMPARE(test.prompts.errors, QStringList{OutOfMemory});
    QCOMPARE(plan.trainings, before);
    QCOMPARE(view.findChild<QLabel*>("currentExercise")->text(), label);
    QVERIFY(view.isVisible());

    // The trap cleared itself at the first click, so the same button now replaces the exercise.
    QTest::mouseClick(view.findChild<QPushButton*>("replaceExercise"), Qt::LeftButton);
    QVERIFY(plan.trainings != before);
    QCOMPARE(test.prompts.errors.size(), 1);
}

// A FIFO chosen in the load dialog: refused at once with its own text, never waited on.
void CommandsTest::planFileThatIsNoFileIsRefusedWithItsOwnText()
{
    TestEnvironment test;
    const QString path = test.folder.filePath(QStringLiteral("pipe.kpl"));
    // Holding a whole plan, which a reader that opened the FIFO would take.
    const std::vector<unsigned char> plan(36, 0);
    const testsupport::FilledFifo fifo(toPath(path), plan);
    // The fake prompts give this path as the choice, in place of a real file dialog.
    test.prompts.answers.push_back(toPath(path));

    MainWindow window(test.environment);
    bool viewOpened = false;
    // No view should open. If one does, it is closed here, so that the test fails at its check
    // instead of waiting for a person.
    InNextModal<PlanView>(&window, [&](PlanView* view) {
        viewOpened = true;
        view->reject();
    });
    window.findChild<QAction*>("actionLoad")->trigger();

    QCOMPARE(test.prompts.errors,
             QStringList{QStringLiteral("%1 не является обычным файлом (это папка, канал или устройство).")
                             .arg(path)});
    QVERIFY(!viewOpened);
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
