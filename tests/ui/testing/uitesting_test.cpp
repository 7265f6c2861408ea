// The test helpers' own behaviour. A check that fails in a modal window's callback must end its
// test at once with its message instead of leaving the window waiting for the time limit: such
// failing tests run here in a child process of this program, and the parent watches them end.
#include "testing/uitesting.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <stdexcept>

using namespace kelvado::testing;

namespace {

constexpr const char* ChildOption = "--failing";

} // namespace

// Tests that fail on purpose; run only as a child.
class FailingInWindows : public QObject {
    Q_OBJECT

private slots:
    void failedCheck()
    {
        QDialog dialog;
        InNextModal<QDialog>(&dialog, [](QDialog*) { QVERIFY2(false, "checked inside the window"); });
        dialog.exec();
    }

    void exception()
    {
        QDialog dialog;
        InNextModal<QDialog>(&dialog, [](QDialog*) { throw std::runtime_error("thrown inside the window"); });
        dialog.exec();
    }

    void failedCheckInANestedWindow()
    {
        QDialog outer;
        InNextModal<QDialog>(&outer, [](QDialog* window) {
            QDialog inner(window);
            InNextModal<QDialog>(&inner, [](QDialog*) { QVERIFY2(false, "checked inside the inner window"); });
            inner.exec();
        });
        outer.exec();
    }
};

class UiTestingTest : public QObject {
    Q_OBJECT

private slots:
    void failureInAWindowEndsTheTestAtOnce_data();
    void failureInAWindowEndsTheTestAtOnce();
    void passingCallbackLeavesTheWindowToTheTest();
    void idleMeansWhatEventsPostInTurnHasRun();
    void eventsThatNeverRunOutAreNoIdle();
};

void UiTestingTest::failureInAWindowEndsTheTestAtOnce_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("message");
    QTest::newRow("failed check") << "failedCheck" << "checked inside the window";
    QTest::newRow("exception") << "exception" << "thrown inside the window";
    QTest::newRow("nested window") << "failedCheckInANestedWindow" << "checked inside the inner window";
}

void UiTestingTest::failureInAWindowEndsTheTestAtOnce()
{
    QFETCH(QString, function);
    QFETCH(QString, message);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildOption), function});
    // Far below the test's time limit: a window left open would hold the child until it is killed.
    QVERIFY2(child.waitForFinished(60000), "the failing test kept its window open");
    const QString output = QString::fromLocal8Bit(child.readAll());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() != 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("FAIL!")) && output.contains(message), qPrintable(output));
}

void UiTestingTest::passingCallbackLeavesTheWindowToTheTest()
{
    QDialog dialog;
    bool stillOpen = false;
    InNextModal<QDialog>(&dialog, [&](QDialog* window) {
        stillOpen = window->isVisible();
        QMetaObject::invokeMethod(window, [window] { window->accept(); }, Qt::QueuedConnection);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(stillOpen);
}

void UiTestingTest::idleMeansWhatEventsPostInTurnHasRun()
{
    QObject context;
    int ran = 0;
    QMetaObject::invokeMethod(&context, [&] {
        ++ran;
        QMetaObject::invokeMethod(&context, [&] {
            ++ran;
            QMetaObject::invokeMethod(&context, [&] { ++ran; }, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(ran, 3);
}

void UiTestingTest::eventsThatNeverRunOutAreNoIdle()
{
    QObject context;
    bool going = true;
    std::function<void()> again = [&] {
        if (going)
            QMetaObject::invokeMethod(&context, again, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&context, again, Qt::QueuedConnection);
    QVERIFY(!ProcessEventsUntilIdle());
    going = false;
    QVERIFY(ProcessEventsUntilIdle());
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], ChildOption) == 0) {
        FailingInWindows failing;
        char* childArguments[] = {argv[0], argv[2], nullptr};
        return QTest::qExec(&failing, 2, childArguments);
    }
    UiTestingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "uitesting_test.moc"
