#include "testing/uitesting.h"
#include "support/umask.h"

#include "app/singleinstance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

QString SocketPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("kelvado.socket"));
}

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// The first instance, slow to start listening: it has taken the lock, and only a while after the
// second start has begun knocking does it make its socket and take one request. A socket file left
// by a crashed instance may lie there until then.
class LateListener {
public:
    LateListener(const QString& folder, bool leftoverSocket)
        : m_socketPath(SocketPath(folder)), m_lock(QDir(folder).filePath(QStringLiteral("kelvado.lock")))
    {
        m_lock.setStaleLockTime(0);
        m_locked = m_lock.tryLock(0);
        if (leftoverSocket) {
            // Bound and closed without listening: connecting to it is refused.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un address = AddressOf(m_socketPath);
            m_leftover = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
        }
    }

    bool ready(bool leftoverSocket) const
    {
        return m_locked && (!leftoverSocket || m_leftover);
    }

    // Starts listening after delay, on a thread of its own while this thread makes the second
    // start; takes one connection and keeps what it sent.
    void ListenAfter(std::chrono::milliseconds delay)
    {
        m_thread = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            const QByteArray path = QFile::encodeName(m_socketPath);
            ::unlink(path.constData());
            const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un address = AddressOf(m_socketPath);
            if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
                || ::listen(listener, 1) != 0) {
                ::close(listener);
                return;
            }
            pollfd waiting{listener, POLLIN, 0};
            if (::poll(&waiting, 1, 10000) == 1) {
                const int client = ::accept(listener, nullptr, nullptr);
                char request = 0;
                if (client >= 0 && ::read(client, &request, 1) == 1)
                    m_request = request;
                if (client >= 0)
                    ::close(client);
            }
            ::close(listener);
            ::unlink(path.constData());
        });
    }

    // What the second start sent, once the listener is done; 0 for nothing.
    char Request()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_request;
    }

    ~LateListener() { Request(); }

private:
    QString m_socketPath;
    QLockFile m_lock;
    bool m_locked = false;
    bool m_leftover = false;
    std::thread m_thread;
    std::atomic<char> m_request{0};
};

// A connection that sends nothing and stays open while the object lives.
class SilentClient {
public:
    explicit SilentClient(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_un address = AddressOf(path);
        m_connected = m_fd >= 0 &&
                      ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~SilentClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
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
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void secondStartAsksTheFirstToComeForward();
    void onlyTheUserMayAsk();
    void silentConnectionDoesNotHoldUpRequests();
    void folderTooDeepForASocketStillAllowsOneInstance();
    void lockOfACrashedInstanceDoesNotBlock();
    void nextStartAfterTheFirstEndedRuns();
    void secondStartWaitsForTheFirstToListen_data();
    void secondStartWaitsForTheFirstToListen();
    void twoStartsRacingLeaveOneInstance();
    void emptyOrRelativeFolderSkipsTheCheck_data();
    void emptyOrRelativeFolderSkipsTheCheck();
    void folderForTheLock_data();
    void folderForTheLock();
};

void SingleInstanceTest::secondStartAsksTheFirstToComeForward()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    QVERIFY(activations.wait(2000));
    SingleInstance third(folder.path());
    QVERIFY(!third.claim());
    QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 2, 2000);
}

void SingleInstanceTest::onlyTheUserMayAsk()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.claim());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QVERIFY(QFile::exists(SocketPath(folder.path())));
    QCOMPARE(QFile::permissions(SocketPath(folder.path())) & others, QFile::Permissions());
}

void SingleInstanceTest::silentConnectionDoesNotHoldUpRequests()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SilentClient silent(SocketPath(folder.path()));
    QVERIFY(silent.connected());
    // The first instance takes the silent connection before the next one arrives.
    QVERIFY(ProcessEventsUntilIdle());

    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    QVERIFY(activations.wait(2000));
    QCOMPARE(activations.size(), 1);
}

void SingleInstanceTest::folderTooDeepForASocketStillAllowsOneInstance()
{
    QTemporaryDir root;
    // Longer than any local socket address, shorter than any file name limit.
    const QString folder = QDir(root.path()).filePath(QString(120, QLatin1Char('d')));
    QVERIFY(QDir().mkpath(folder));

    SingleInstance first(folder);
    QVERIFY(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SingleInstance second(folder);
    QVERIFY(!second.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), 0);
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
    QFile socket(SocketPath(folder.path()));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    SingleInstance next(folder.path());
    QVERIFY(next.claim());
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    SingleInstance another(folder.path());
    QVERIFY(!another.claim());
    QVERIFY(activations.wait(2000));
}

void SingleInstanceTest::nextStartAfterTheFirstEndedRuns()
{
    QTemporaryDir folder;
    {
        SingleInstance first(folder.path());
        QVERIFY(first.claim());
    }
    QVERIFY(!QFile::exists(SocketPath(folder.path())));
    SingleInstance next(folder.path());
    QVERIFY(next.claim());
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    SingleInstance another(folder.path());
    QVERIFY(!another.claim());
    QVERIFY(activations.wait(2000));
}

void SingleInstanceTest::secondStartWaitsForTheFirstToListen_data()
{
    QTest::addColumn<bool>("leftoverSocket");
    QTest::newRow("no socket yet") << false;
    QTest::newRow("socket of a crashed instance still there") << true;
}

void SingleInstanceTest::secondStartWaitsForTheFirstToListen()
{
    QFETCH(bool, leftoverSocket);
    QTemporaryDir folder;
    LateListener first(folder.path(), leftoverSocket);
    QVERIFY(first.ready(leftoverSocket));

    // The listener comes up while the second start is already knocking, well within its deadline.
    first.ListenAfter(std::chrono::milliseconds(300));
    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    QCOMPARE(first.Request(), 'a');
}

namespace {

constexpr const char* StartOption = "--start";

// One start of the program as far as the single instance goes, run in a child process: the one
// that may run waits for a request to come forward and reports it.
int RunOneStart(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    if (!instance.claim()) {
        std::puts("second");
        return 0;
    }
    std::puts("first");
    std::fflush(stdout);
    QObject::connect(&instance, &SingleInstance::activationRequested, &application, [] {
        std::puts("brought forward");
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(20000, &application, [] { QCoreApplication::exit(3); });
    return application.exec();
}

} // namespace

void SingleInstanceTest::twoStartsRacingLeaveOneInstance()
{
    for (int round = 0; round < 5; ++round) {
        QTemporaryDir folder;
        QProcess starts[2];
        for (QProcess& start : starts)
            start.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(StartOption), folder.path()});
        QStringList outputs;
        for (QProcess& start : starts) {
            QVERIFY(start.waitForFinished(30000));
            QCOMPARE(start.exitStatus(), QProcess::NormalExit);
            QCOMPARE(start.exitCode(), 0);
            outputs.append(QString::fromLatin1(start.readAllStandardOutput()).simplified());
        }
        outputs.sort();
        QCOMPARE(outputs, (QStringList{QStringLiteral("first brought forward"), QStringLiteral("second")}));
    }
}

void SingleInstanceTest::emptyOrRelativeFolderSkipsTheCheck_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty") << QString();
    QTest::newRow("relative") << QStringLiteral("runtime");
}

void SingleInstanceTest::emptyOrRelativeFolderSkipsTheCheck()
{
    QFETCH(QString, folder);
    QTemporaryDir working;
    QDir(working.path()).mkdir(QStringLiteral("runtime"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));

    bool firstRuns = false;
    bool secondRuns = false;
    {
        SingleInstance first(folder);
        SingleInstance second(folder);
        firstRuns = first.claim();
        secondRuns = second.claim();
    }
    const QStringList left = QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QStringList inRuntime = QDir(working.filePath(QStringLiteral("runtime"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(firstRuns);
    QVERIFY(secondRuns);
    QCOMPARE(left, QStringList{QStringLiteral("runtime")});
    QCOMPARE(inRuntime, QStringList());
}

namespace {

enum class Runtime { Private, Missing, OpenToOthers, OtherUsers, Relative };
enum class Fallback { Missing, Private, OpenToOthers, OtherUsers, Link, File, NoTemporaryFolder, UmaskTakesAll };
enum class Chosen { Runtime, Fallback, None };

bool MakeFolder(const QString& path, mode_t mode)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0
        && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

mode_t ModeOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

using testsupport::Umask;

} // namespace

void SingleInstanceTest::folderForTheLock_data()
{
    QTest::addColumn<Runtime>("runtime");
    QTest::addColumn<Fallback>("fallback");
    QTest::addColumn<Chosen>("chosen");

    QTest::newRow("private runtime folder") << Runtime::Private << Fallback::Missing << Chosen::Runtime;
    QTest::newRow("no runtime folder: private one made") << Runtime::Missing << Fallback::Missing << Chosen::Fallback;
    QTest::newRow("runtime folder open to others") << Runtime::OpenToOthers << Fallback::Missing << Chosen::Fallback;
    QTest::newRow("runtime folder of another user") << Runtime::OtherUsers << Fallback::Missing << Chosen::Fallback;
    QTest::newRow("relative runtime folder") << Runtime::Relative << Fallback::Missing << Chosen::Fallback;
    QTest::newRow("private folder already there") << Runtime::Missing << Fallback::Private << Chosen::Fallback;
    QTest::newRow("private folder made whatever the umask") << Runtime::Missing << Fallback::UmaskTakesAll << Chosen::Fallback;
    QTest::newRow("folder there but open to others") << Runtime::Missing << Fallback::OpenToOthers << Chosen::None;
    QTest::newRow("folder there of another user") << Runtime::Missing << Fallback::OtherUsers << Chosen::None;
    QTest::newRow("link in the folder's place") << Runtime::Missing << Fallback::Link << Chosen::None;
    QTest::newRow("file in the folder's place") << Runtime::Missing << Fallback::File << Chosen::None;
    QTest::newRow("no temporary folder") << Runtime::OpenToOthers << Fallback::NoTemporaryFolder << Chosen::None;
}

void SingleInstanceTest::folderForTheLock()
{
    QFETCH(Runtime, runtime);
    QFETCH(Fallback, fallback);
    QFETCH(Chosen, chosen);
    const bool needsAnotherUser = runtime == Runtime::OtherUsers || fallback == Fallback::OtherUsers;
    if (needsAnotherUser && ::geteuid() != 0)
        QSKIP("only the super-user can give a folder to another user");

    QTemporaryDir root;
    QString runtimeFolder = root.filePath(QStringLiteral("runtime"));
    switch (runtime) {
    case Runtime::Private:
        QVERIFY(MakeFolder(runtimeFolder, 0700));
        break;
    case Runtime::Missing:
        runtimeFolder.clear();
        break;
    case Runtime::OpenToOthers:
        QVERIFY(MakeFolder(runtimeFolder, 0755));
        break;
    case Runtime::OtherUsers:
        QVERIFY(MakeFolder(runtimeFolder, 0700));
        QCOMPARE(::chown(QFile::encodeName(runtimeFolder).constData(), 4321, 4321), 0);
        break;
    case Runtime::Relative:
        runtimeFolder = QStringLiteral("runtime");
        break;
    }

    QString temporaryFolder = root.filePath(QStringLiteral("tmp"));
    QVERIFY(MakeFolder(temporaryFolder, 01777));
    const QString privateFolder = QDir(temporaryFolder).filePath(QStringLiteral("kelvado-%1").arg(::geteuid()));
    std::optional<Umask> umask;
    switch (fallback) {
    case Fallback::Missing:
        break;
    case Fallback::Private:
        QVERIFY(MakeFolder(privateFolder, 0700));
        break;
    case Fallback::UmaskTakesAll:
        umask.emplace(0777);
        break;
    case Fallback::OpenToOthers:
        QVERIFY(MakeFolder(privateFolder, 0755));
        break;
    case Fallback::OtherUsers:
        QVERIFY(MakeFolder(privateFolder, 0700));
        QCOMPARE(::chown(QFile::encodeName(privateFolder).constData(), 4321, 4321), 0);
        break;
    case Fallback::Link:
        QVERIFY(MakeFolder(root.filePath(QStringLiteral("elsewhere")), 0700));
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), privateFolder));
        break;
    case Fallback::File:
        WriteBytes(privateFolder, "x");
        break;
    case Fallback::NoTemporaryFolder:
        temporaryFolder.clear();
        break;
    }

    const QString folder = singleInstanceFolder(runtimeFolder, temporaryFolder);
    umask.reset();
    switch (chosen) {
    case Chosen::Runtime:
        QCOMPARE(folder, runtimeFolder);
        break;
    case Chosen::Fallback:
        QCOMPARE(folder, privateFolder);
        QCOMPARE(ModeOf(privateFolder), mode_t{0700});
        break;
    case Chosen::None:
        QCOMPARE(folder, QString());
        break;
    }
}

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], StartOption) == 0)
        return RunOneStart(argc, argv);
    QApplication application(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "singleinstance_test.moc"
