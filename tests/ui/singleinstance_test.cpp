#include "ui/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvado;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void secondStartAsksTheFirstToComeForward();
    void lockOfACrashedInstanceDoesNotBlock();
    void nextStartAfterTheFirstEndedRuns();
};

void SingleInstanceTest::secondStartAsksTheFirstToComeForward()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.Claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(folder.path());
    QVERIFY(!second.Claim());
    QVERIFY(activations.wait(2000));
    QCOMPARE(activations.size(), 1);
}

void SingleInstanceTest::lockOfACrashedInstanceDoesNotBlock()
{
    QTemporaryDir folder;
    // A process that has ended stands for the crashed instance; its lock and socket file stay.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    QFile lock(QDir(folder.path()).filePath(QStringLiteral("kelvado.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\nkelvado\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(QDir(folder.path()).filePath(QStringLiteral("kelvado.socket")));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    SingleInstance next(folder.path());
    QVERIFY(next.Claim());
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    SingleInstance another(folder.path());
    QVERIFY(!another.Claim());
    QVERIFY(activations.wait(2000));
}

void SingleInstanceTest::nextStartAfterTheFirstEndedRuns()
{
    QTemporaryDir folder;
    {
        SingleInstance first(folder.path());
        QVERIFY(first.Claim());
    }
    SingleInstance next(folder.path());
    QVERIFY(next.Claim());
}

QTEST_MAIN(SingleInstanceTest)
#include "singleinstance_test.moc"
