/*
 * Checks SingleInstance against real lock and socket files, with a temporary folder for each test.
 * Several objects in one process stand for several starts of the program: the first one claims the
 * folder, and a later Claim() returns false and normally makes the first emit activationRequested.
 * That signal needs a running event loop, so the tests wait on a QSignalSpy that was attached
 * before the later claim. A bare socket client and hand-written leftover files supply the
 * situations that such objects can't produce themselves.
 */
#include "ui/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kelvado;

namespace {

QString SocketPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("kelvado.socket"));
}

// A connection that sends nothing and stays open while the object lives.
class SilentClient {
public:
    // connect() on a local stream socket succeeds once the connection is queued at the listener.
    // The listening side can therefore live in this same thread without a deadlock.
    explicit SilentClient(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // Zeroed first, because the name is copied below without its terminating null.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_connected = m_fd >= 0 &&
                      ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~SilentClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    SilentClient(const SilentClient&) = delete;
    SilentClient& operator=(const SilentClient&) = delete;

    bool connected() const { return m_connected; }

private:
    int m_fd;
    bool m_connected = false;
};

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // Keeps the standard locations apart from those of the user who runs the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void secondStartAsksTheFirstToComeForward();
    void onlyTheUserMayAsk();
    void silentConnectionDoesNotHoldUpRequests();
    void folderTooDeepForASocketStillAllowsOneInstance();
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
    SingleInstance third(folder.path());
    QVERIFY(!third.Claim());
    // Compares the total, one request from the second start and one from the third, so it doesn't
    // matter whether the last signal came before or after this line.
    QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 2, 2000);
}

void SingleInstanceTest::onlyTheUserMayAsk()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.Claim());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // A missing file would also report none of the permissions checked next, so its existence has
    // to be established first.
    QVERIFY(QFile::exists(SocketPath(folder.path())));
    QCOMPARE(QFile::permissions(SocketPath(folder.path())) & others, QFile::Permissions());
}

void SingleInstanceTest::silentConnectionDoesNotHoldUpRequests()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.Claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SilentClient silent(SocketPath(folder.path()));
    QVERIFY(silent.connected());
    // Runs the event loop so that the first instance can take up the silent connection before the
    // real request arrives.
    QTest::qWait(50);

    SingleInstance second(folder.path());
    QVERIFY(!second.Claim());
    QVERIFY(activations.wait(2000));
    // Exactly one: a connection that sends nothing must not count as a request.
    QCOMPARE(activations.size(), 1);
}

// The folder's name alone has 120 characters, while a local socket address on Linux holds 108
// bytes. The second start must still be refused, though the first can't be told of it.
void SingleInstanceTest::folderTooDeepForASocketStillAllowsOneInstance()
{
    QTemporaryDir root;
    // Longer than any local socket address, shorter than any file name limit.
    const QString folder = QDir(root.path()).filePath(QString(120, QLatin1Char('d')));
    QVERIFY(QDir().mkpath(folder));

    SingleInstance first(folder);
    QVERIFY(first.Claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SingleInstance second(folder);
    QVERIFY(!second.Claim());
    QVERIFY(!activations.wait(100));
}

void SingleInstanceTest::lockOfACrashedInstanceDoesNotBlock()
{
    QTemporaryDir folder;
    // A process that has ended stands for the crashed instance; its lock and socket file stay.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForStarted());
    // Read before waitForFinished(), after which QProcess no longer reports the id.
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    QFile lock(QDir(folder.path()).filePath(QStringLiteral("kelvado.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Process id, program name and host name, one to a line. The host is this machine, so the id
    // refers to a process that can be looked up here.
    lock.write(QByteArray::number(deadPid) + "\nkelvado\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(SocketPath(folder.path()));
    // An ordinary empty file where the socket belongs. The signal awaited at the end shows that
    // the new instance listens there all the same.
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
        // The inner block destroys the first instance, which has to remove its socket file and
        // give up its claim.
        SingleInstance first(folder.path());
        QVERIFY(first.Claim());
    }
    QVERIFY(!QFile::exists(SocketPath(folder.path())));
    SingleInstance next(folder.path());
    QVERIFY(next.Claim());
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    SingleInstance another(folder.path());
    QVERIFY(!another.Claim());
    QVERIFY(activations.wait(2000));
}

QTEST_MAIN(SingleInstanceTest)
#include "singleinstance_test.moc"
