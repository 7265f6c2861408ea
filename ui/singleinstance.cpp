/*
 * Lets one process run per folder by means of a lock file, and passes a later start on to the
 * holder through a local socket. Claim either takes the lock and starts listening, or connects to
 * the holder and sends it a one-line request. In the holder, OnNewConnection turns that request
 * into activationRequested.
 */
#include "ui/singleinstance.h"

#include <QDir>
#include <QLocalSocket>

namespace kelvado {

namespace {

constexpr int ConnectTimeoutMs = 2000;
constexpr QByteArrayView ActivateRequest = "activate\n";

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      m_socketPath(QDir(folder).filePath(QStringLiteral("kelvado.socket"))),
      m_lock(QDir(folder).filePath(QStringLiteral("kelvado.lock")))
{
    // Only a lock whose process is gone is stale, however long the holder has been running.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
}

bool SingleInstance::Claim()
{
    if (m_lock.tryLock(0)) {
        // Holding the lock, any socket file left there belongs to a crashed instance.
        QLocalServer::removeServer(m_socketPath);
        // Takes effect only if set before listen; it limits the socket to the same user.
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        m_server.listen(m_socketPath);
        return true;
    }
    // The lock failed for a reason other than a holder, so the process runs, but without
    // listening.
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;

    // The two waits block for 2 seconds each at most, so a start facing a hung holder ends after
    // about 4.
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (socket.waitForConnected(ConnectTimeoutMs)) {
        socket.write(ActivateRequest.data(), ActivateRequest.size());
        socket.waitForBytesWritten(ConnectTimeoutMs);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::OnNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(ActivateRequest.data()))
                emit activationRequested();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace kelvado
