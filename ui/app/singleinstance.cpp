#include "app/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvado {

namespace {

constexpr std::chrono::milliseconds RetryPause(10);
constexpr int Backlog = 8;
constexpr int LockAttempts = 3;
constexpr char ActivateRequest = 'a';

// False when the path does not fit a local socket address.
bool socketAddress(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

int localSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// What a connection to the running instance has said so far.
enum class Reading { Nothing, Activate, Other };

// Other covers a connection that hung up or failed without a request: it is done with all the same.
Reading readRequest(int fd)
{
    char request = 0;
    ssize_t count = 0;
    do {
        count = ::recv(fd, &request, 1, 0);
    } while (count < 0 && errno == EINTR);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return Reading::Nothing;
    return count == 1 && request == ActivateRequest ? Reading::Activate : Reading::Other;
}

// A folder, not a link when followLinks is false, that belongs to this user and that no one else
// may read, write or enter.
bool isPrivateFolder(const QString& folder, bool followLinks)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    const int result = followLinks ? ::stat(path.constData(), &status)
                                   : ::lstat(path.constData(), &status);
    return result == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0 && (status.st_mode & S_IRWXU) == S_IRWXU;
}

} // namespace

QString singleInstanceFolder(const QString& runtimeFolder, const QString& temporaryFolder)
{
    if (isPrivateFolder(runtimeFolder, true))
        return runtimeFolder;
    if (temporaryFolder.isEmpty() || QDir::isRelativePath(temporaryFolder))
        return QString();
    const QString folder =
        QDir(temporaryFolder).filePath(QStringLiteral("kelvado-%1").arg(::geteuid()));
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), S_IRWXU) == 0) {
        // Ours from the start; the umask may have taken bits that the owner needs.
        ::chmod(path.constData(), S_IRWXU);
    } else if (errno != EEXIST) {
        return QString();
    }
    // Someone else's folder, or one that others may enter, could hold a lock that is not ours.
    return isPrivateFolder(folder, false) ? folder : QString();
}

QString singleInstanceFolder()
{
    return singleInstanceFolder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                QDir::tempPath());
}

SingleInstance::SingleInstance(const QString& folder, std::chrono::milliseconds timeout,
                               QObject* parent)
    : QObject(parent),
      m_skipped(folder.isEmpty() || QDir::isRelativePath(folder)),
      m_timeout(timeout),
      m_lockPath(QFile::encodeName(QDir(folder).filePath(QStringLiteral("kelvado.lock")))),
      m_socketPath(QFile::encodeName(QDir(folder).filePath(QStringLiteral("kelvado.socket"))))
{
}

SingleInstance::~SingleInstance()
{
    for (QSocketNotifier* client : std::as_const(m_clients)) {
        const int fd = int(client->socket());
        delete client;
        ::close(fd);
    }
    if (m_listener >= 0) {
        delete m_listenerNotifier;
        ::close(m_listener);
        // Still holding the lock, so the socket file is ours to remove.
        ::unlink(m_socketPath.constData());
    }
    if (m_lock >= 0) {
        // Removed before the lock goes, so that no one takes a lock on it afterwards; a start
        // that has it open already sees that it was removed (tryLock).
        ::unlink(m_lockPath.constData());
        ::close(m_lock);
    }
}

bool SingleInstance::claim()
{
    if (m_skipped || m_lock >= 0)
        return true;
    const QDeadlineTimer deadline(m_timeout);
    for (;;) {
        switch (tryLock()) {
        case Lock::Taken:
            listen();
            return true;
        case Lock::Unusable:
            return true;
        case Lock::Held:
            break;
        }
        // The running instance may be unreachable (its socket could not be made); this start
        // ends all the same.
        if (askToComeForward() != Request::NotYet || deadline.hasExpired())
            return false;
        pauseBeforeRetry();
    }
}

void SingleInstance::pauseBeforeRetry()
{
    std::this_thread::sleep_for(RetryPause);
}

SingleInstance::Lock SingleInstance::tryLock()
{
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        const int fd = ::open(m_lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                              S_IRUSR | S_IWUSR);
        if (fd < 0)
            return Lock::Unusable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Lock::Held : Lock::Unusable;
        }
        // An instance that was ending removed the file between our open and our lock: a lock on
        // a removed file keeps no one out, so the file is opened anew.
        struct stat status {};
        if (::fstat(fd, &status) == 0 && status.st_nlink > 0) {
            m_lock = fd;
            return Lock::Taken;
        }
        ::close(fd);
    }
    return Lock::Held;
}

void SingleInstance::listen()
{
    sockaddr_un address;
    // A folder too deep for a socket address leaves this instance running but unreachable.
    if (!socketAddress(m_socketPath, address))
        return;
    // Holding the lock, any file left at the socket's path belongs to a crashed instance.
    ::unlink(m_socketPath.constData());
    const int fd = localSocket();
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return;
    }
    // Only the user may connect; the mode is set before listen(), so no one connects earlier.
    if (::chmod(m_socketPath.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, Backlog) != 0) {
        ::close(fd);
        ::unlink(m_socketPath.constData());
        return;
    }
    m_listener = fd;
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &SingleInstance::acceptRequests);
}

void SingleInstance::acceptRequests()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // A start sends its request as it connects, so the request is usually here already.
        if (const Reading reading = readRequest(fd); reading != Reading::Nothing) {
            ::close(fd);
            if (reading == Reading::Activate)
                emit activationRequested();
            continue;
        }
        auto* client = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        m_clients.append(client);
        connect(client, &QSocketNotifier::activated, this, [this, client] {
            const Reading reading = readRequest(int(client->socket()));
            if (reading == Reading::Nothing)
                return;
            closeClient(client);
            if (reading == Reading::Activate)
                emit activationRequested();
        });
        // A connection that keeps silent would otherwise hold its socket for as long as the
        // program runs.
        QTimer::singleShot(m_timeout, client, [this, client] { closeClient(client); });
    }
}

void SingleInstance::closeClient(QSocketNotifier* client)
{
    // Its request and its time may both be up before the notifier goes.
    if (!m_clients.removeOne(client))
        return;
    client->setEnabled(false);
    ::close(int(client->socket()));
    // Called from the notifier's own signal or a timer it owns.
    client->deleteLater();
}

SingleInstance::Request SingleInstance::askToComeForward() const
{
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return Request::Unreachable;
    const int fd = localSocket();
    if (fd < 0)
        return Request::Unreachable;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const bool sent = ::send(fd, &ActivateRequest, 1, MSG_NOSIGNAL) == 1;
        ::close(fd);
        return sent ? Request::Sent : Request::Unreachable;
    }
    const int error = errno;
    ::close(fd);
    // A full queue of waiting connections clears as the running instance accepts them. The
    // running instance takes the lock before it listens: until then its socket is missing
    // (ENOENT), or is the one a crashed instance left, where no one listens (ECONNREFUSED).
    const bool transient =
        error == EAGAIN || error == EINTR || error == ENOENT || error == ECONNREFUSED;
    return transient ? Request::NotYet : Request::Unreachable;
}

} // namespace kelvado
