#include "support/umask.h"
#include "testing/uitesting.h"

#include "app/singleinstance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kelvado;
using namespace kelvado::testing;
using namespace std::chrono_literals;

namespace {

// Bounds a child process's run; reached only when something hangs.
constexpr int ChildLimitMs = 60000;
// Long enough that no test depends on a timer falling due: the test acts first.
constexpr std::chrono::milliseconds Forever = std::chrono::hours(1);
// How long a later start keeps trying where the test moves things on at its first pauses: never
// reached when all is well, and a start that keeps trying regardless fails in this time instead
// of running into the test's time limit.
constexpr std::chrono::milliseconds Patience = std::chrono::seconds(30);

QString SocketPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("kelvado.socket"));
}

QString LockPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("kelvado.lock"));
}

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// A file descriptor closed with the object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// The first instance early in its start: it holds the lock but does not listen yet. A socket
// file left by a crashed instance, where no one listens, may lie in the folder.
class StartingInstance {
public:
    StartingInstance(const QString& folder, bool leftoverSocket)
        : m_socketPath(SocketPath(folder)),
          m_lock(::open(QFile::encodeName(LockPath(folder)).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600))
    {
        m_locked = m_lock.get() >= 0 && ::flock(m_lock.get(), LOCK_EX | LOCK_NB) == 0;
        if (leftoverSocket) {
            // Bound and closed without listening: connecting to it is refused.
            Descriptor leftover(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
            const sockaddr_un address = AddressOf(m_socketPath);
            m_ready = ::bind(leftover.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        } else {
            m_ready = !QFile::exists(m_socketPath);
        }
    }

    bool ready() const { return m_locked && m_ready; }

    // Listens as the first instance would once it has come that far. Nothing is accepted yet: a
    // start that connects now waits in the queue with its request.
    bool Listen()
    {
        const QByteArray path = QFile::encodeName(m_socketPath);
        ::unlink(path.constData());
        m_listener.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        const sockaddr_un address = AddressOf(m_socketPath);
        return ::bind(m_listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(m_listener.get(), 1) == 0;
    }

    // Ends as a crash would, without removing its files.
    void End() { m_lock.reset(); }

    // The request waiting in the queue, or 0 for none.
    char Request() const
    {
        Descriptor client(::accept4(m_listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        char request = 0;
        if (client.get() < 0 || ::recv(client.get(), &request, 1, MSG_DONTWAIT) != 1)
            return 0;
        return request;
    }

private:
    QString m_socketPath;
    Descriptor m_lock;
    Descriptor m_listener;
    bool m_locked = false;
    bool m_ready = false;
};

// A later start whose pauses between attempts are where the test moves the first instance on,
// instead of letting time pass.
class SteppedStart : public SingleInstance {
public:
    SteppedStart(const QString& folder, std::chrono::milliseconds timeout, std::function<void(int)> step)
        : SingleInstance(folder, timeout), m_step(std::move(step))
    {
    }

    int pauses() const { return m_pauses; }

protected:
    void pauseBeforeRetry() override { m_step(++m_pauses); }

private:
    std::function<void(int)> m_step;
    int m_pauses = 0;
};

// A connection that sends only when told to, and stays open while the object lives.
class QuietClient {
public:
    explicit QuietClient(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_un address = AddressOf(path);
        m_connected = m_fd.get() >= 0
            && ::connect(m_fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    bool connected() const { return m_connected; }
    void Send(char request) { ::send(m_fd.get(), &request, 1, MSG_NOSIGNAL | MSG_DONTWAIT); }

    // Whether the running instance has closed its end.
    bool closedByPeer() const
    {
        char byte = 0;
        return ::recv(m_fd.get(), &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    Descriptor m_fd;
    bool m_connected = false;
};

constexpr const char* StartOption = "--start";
constexpr const char* CrashOption = "--crash";

// One start of the program as far as the single instance goes, run in a child process. It waits
// for a byte on its input before it claims, so that two of them released together meet there; its
// time to reach the running one is far longer than any run, so how the two interleave decides
// nothing. The one that may run waits, as long as it takes, to be asked to come forward.
int RunOneStart(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    char go = 0;
    if (std::fread(&go, 1, 1, stdin) != 1)
        return 4;
    SingleInstance instance(QString::fromLocal8Bit(argv[2]), Forever);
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
    return application.exec();
}

// An instance that crashes once it has its lock and socket: nothing of its own removes them.
int RunCrashingStart(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    if (!instance.claim())
        return 3;
    ::raise(SIGKILL);
    return 4;
}

QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void secondStartAsksTheFirstToComeForward();
    void onlyTheUserMayAsk();
    void silentConnectionDoesNotHoldUpRequests();
    void connectionIsHeardUntilItsTimeIsUp_data();
    void connectionIsHeardUntilItsTimeIsUp();
    void folderTooDeepForASocketStillAllowsOneInstance();
    void lockOfACrashedInstanceIsFree();
    void nextStartAfterTheFirstEndedRuns();
    void secondStartWaitsForTheFirstToListen_data();
    void secondStartWaitsForTheFirstToListen();
    void secondStartGivesUpAtItsDeadline();
    void secondStartRunsWhenTheFirstEndsMeanwhile();
    void twoStartsRacingLeaveOneInstance();
    void emptyOrRelativeFolderSkipsTheCheck_data();
    void emptyOrRelativeFolderSkipsTheCheck();
    void folderForTheLock_data();
    void folderForTheLock();
};

// A later start has sent its request by the time claim() returns, so delivering what is ready
// is enough to see it arrive; nothing waits on a clock.
void SingleInstanceTest::secondStartAsksTheFirstToComeForward()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.claim());
    QVERIFY(IsLocked(LockPath(folder.path())));
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), 1);
    SingleInstance third(folder.path());
    QVERIFY(!third.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), 2);
}

void SingleInstanceTest::onlyTheUserMayAsk()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.claim());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    for (const QString& path : {SocketPath(folder.path()), LockPath(folder.path())}) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
    }
}

void SingleInstanceTest::silentConnectionDoesNotHoldUpRequests()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path(), Forever);
    QVERIFY(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    QuietClient silent(SocketPath(folder.path()));
    QVERIFY(silent.connected());
    // The first instance takes the silent connection before the next one arrives.
    QVERIFY(ProcessEventsUntilIdle());

    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), 1);
    QVERIFY(!silent.closedByPeer());
}

void SingleInstanceTest::connectionIsHeardUntilItsTimeIsUp_data()
{
    QTest::addColumn<bool>("timeIsUp");
    QTest::newRow("request within its time") << false;
    QTest::newRow("request after its time") << true;
}

// A connection that says nothing at first is kept for the instance's timeout and then closed, so
// that silent connections do not pile up while the program runs. The time is either far longer
// than the test or none at all, which closes the connection as soon as the instance finds it
// silent: the outcome never hangs on a timer.
void SingleInstanceTest::connectionIsHeardUntilItsTimeIsUp()
{
    QFETCH(bool, timeIsUp);
    QTemporaryDir folder;
    SingleInstance first(folder.path(), timeIsUp ? 0ms : Forever);
    QVERIFY(first.claim());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    QuietClient client(SocketPath(folder.path()));
    QVERIFY(client.connected());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(client.closedByPeer(), timeIsUp);
    client.Send('a');
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), timeIsUp ? 0 : 1);
    QVERIFY(client.closedByPeer());

    // However short its time, a start that has sent its request by the time it is accepted is
    // heard.
    SingleInstance second(folder.path());
    QVERIFY(!second.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), timeIsUp ? 1 : 2);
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
    // Unreachable rather than late, so no deadline is waited out.
    SingleInstance second(folder, Patience);
    QVERIFY(!second.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), 0);
}

// The crashed instance is a real process that ends by SIGKILL with its lock and socket held: its
// files stay, and its lock is gone with it.
void SingleInstanceTest::lockOfACrashedInstanceIsFree()
{
    QTemporaryDir folder;
    QProcess crashed;
    crashed.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(CrashOption), folder.path()});
    QVERIFY(crashed.waitForFinished(ChildLimitMs));
    QCOMPARE(crashed.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFile::exists(LockPath(folder.path())));
    QVERIFY(QFile::exists(SocketPath(folder.path())));
    QVERIFY(!IsLocked(LockPath(folder.path())));

    // Taken at the first attempt: a start that had to wait for it would pause.
    SteppedStart next(folder.path(), Patience, [](int) { QFAIL("the crashed instance's lock was not free"); });
    QVERIFY(next.claim());
    QCOMPARE(next.pauses(), 0);
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    SingleInstance another(folder.path());
    QVERIFY(!another.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), 1);
}

void SingleInstanceTest::nextStartAfterTheFirstEndedRuns()
{
    QTemporaryDir folder;
    {
        SingleInstance first(folder.path());
        QVERIFY(first.claim());
    }
    QCOMPARE(EntriesOf(folder.path()), QStringList());
    SingleInstance next(folder.path());
    QVERIFY(next.claim());
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    SingleInstance another(folder.path());
    QVERIFY(!another.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), 1);
}

void SingleInstanceTest::secondStartWaitsForTheFirstToListen_data()
{
    QTest::addColumn<bool>("leftoverSocket");
    QTest::addColumn<int>("listenAtPause");
    QTest::newRow("no socket yet") << false << 1;
    QTest::newRow("no socket yet, several attempts") << false << 3;
    QTest::newRow("socket of a crashed instance still there") << true << 1;
    QTest::newRow("socket of a crashed instance, several attempts") << true << 3;
}

// The first instance takes the lock before it listens. A start in between finds the lock held
// and no one listening, and keeps trying: the first instance comes up in one of its pauses.
void SingleInstanceTest::secondStartWaitsForTheFirstToListen()
{
    QFETCH(bool, leftoverSocket);
    QFETCH(int, listenAtPause);
    QTemporaryDir folder;
    StartingInstance first(folder.path(), leftoverSocket);
    QVERIFY(first.ready());

    bool listening = false;
    SteppedStart second(folder.path(), Patience, [&](int pause) {
        if (pause == listenAtPause)
            listening = first.Listen();
    });
    QVERIFY(!second.claim());
    QVERIFY(listening);
    QCOMPARE(second.pauses(), listenAtPause);
    QCOMPARE(first.Request(), 'a');
}

// A running instance that never listens holds up a later start only until its deadline.
void SingleInstanceTest::secondStartGivesUpAtItsDeadline()
{
    QTemporaryDir folder;
    StartingInstance first(folder.path(), false);
    QVERIFY(first.ready());
    SteppedStart second(folder.path(), 0ms, [](int) {});
    QVERIFY(!second.claim());
    QCOMPARE(second.pauses(), 0);
    QVERIFY(!QFile::exists(SocketPath(folder.path())));
}

// The first instance ends, or crashes, before it listens: the start that was waiting for it
// runs in its place.
void SingleInstanceTest::secondStartRunsWhenTheFirstEndsMeanwhile()
{
    QTemporaryDir folder;
    StartingInstance first(folder.path(), true);
    QVERIFY(first.ready());
    SteppedStart second(folder.path(), Patience, [&](int) { first.End(); });
    QVERIFY(second.claim());
    QCOMPARE(second.pauses(), 1);
    QVERIFY(IsLocked(LockPath(folder.path())));

    QSignalSpy activations(&second, &SingleInstance::activationRequested);
    SingleInstance third(folder.path());
    QVERIFY(!third.claim());
    QVERIFY(ProcessEventsUntilIdle());
    QCOMPARE(activations.size(), 1);
}

// Two real processes, released together: exactly one runs and the other brings it forward,
// whichever of them takes the lock and however their steps interleave.
void SingleInstanceTest::twoStartsRacingLeaveOneInstance()
{
    for (int round = 0; round < 5; ++round) {
        QTemporaryDir folder;
        QProcess starts[2];
        for (QProcess& start : starts) {
            start.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(StartOption), folder.path()});
            QVERIFY(start.waitForStarted(ChildLimitMs));
        }
        for (QProcess& start : starts)
            start.write("g");
        // Written only from an event loop or a wait, and waiting for one start must not hold up
        // the other's byte.
        for (QProcess& start : starts)
            QVERIFY(start.waitForBytesWritten(ChildLimitMs));
        QStringList outputs;
        for (QProcess& start : starts) {
            QVERIFY(start.waitForFinished(ChildLimitMs));
            QCOMPARE(start.exitStatus(), QProcess::NormalExit);
            QCOMPARE(start.exitCode(), 0);
            outputs.append(QString::fromLatin1(start.readAllStandardOutput()).simplified());
        }
        outputs.sort();
        QCOMPARE(outputs, (QStringList{QStringLiteral("first brought forward"), QStringLiteral("second")}));
        QCOMPARE(EntriesOf(folder.path()), QStringList());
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
    if (argc == 3 && std::strcmp(argv[1], CrashOption) == 0)
        return RunCrashingStart(argc, argv);
    QApplication application(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "singleinstance_test.moc"
