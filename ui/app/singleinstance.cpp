#include "app/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvado {

namespace {

constexpr int ConnectRetryMs = 10;
constexpr int Backlog = 8;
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

SingleInstance::SingleInstance(const QString& folder, std::chrono::milliseconds connectTimeout,
                               QObject* parent)
    : QObject(parent),
      m_skipped(folder.isEmpty() || QDir::isRelativePath(folder)),
      m_connectTimeout(connectTimeout),
      m_socketPath(QFile::encodeName(QDir(folder).filePath(QStringLiteral("kelvado.socket")))),
      m_lock(QDir(folder).filePath(QStringLiteral("kelvado.lock")))
{
    // Only a lock whose process is gone is stale, however long the holder has been running.
    m_lock.setStaleLockTime(0);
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
}

bool SingleInstance::claim()
{
    if (m_skipped || m_lock.isLocked())
        return true;
    if (m_lock.tryLock(0)) {
        listen();
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;
    // The running instance may be unreachable (its socket could not be made); this start ends
    // all the same.
    askToComeForward();
    return false;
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
        auto* client = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        m_clients.append(client);
        connect(client, &QSocketNotifier::activated, this, [this, client] { readRequest(client); });
    }
}

void SingleInstance::readRequest(QSocketNotifier* client)
{
    char request = 0;
    const ssize_t count = ::read(int(client->socket()), &request, 1);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    closeClient(client);
    if (count == 1 && request == ActivateRequest)
        emit activationRequested();
}

void SingleInstance::closeClient(QSocketNotifier* client)
{
    m_clients.removeOne(client);
    client->setEnabled(false);
    ::close(int(client->socket()));
    // Called from the notifier's own signal.
    client->deleteLater();
}

bool SingleInstance::askToComeForward() const
{
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return false;
    const QDeadlineTimer deadline(m_connectTimeout);
    for (;;) {
        const int fd = localSocket();
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            const bool sent = ::send(fd, &ActivateRequest, 1, MSG_NOSIGNAL) == 1;
            ::close(fd);
            return sent;
        }
        const int error = errno;
        ::close(fd);
        // A full queue of waiting connections clears as the running instance accepts them. The
        // running instance takes the lock before it listens: until then its socket is missing
        // (ENOENT), or is the one a crashed instance left, where no one listens (ECONNREFUSED).
        const bool transient =
            error == EAGAIN || error == EINTR || error == ENOENT || error == ECONNREFUSED;
        if (!transient || deadline.hasExpired())
            return false;
        QThread::msleep(ConnectRetryMs);
    }
}

} // namespace kelvado
