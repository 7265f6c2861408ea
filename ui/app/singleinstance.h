#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>

class QSocketNotifier;

namespace kelvado {

// The folder for the single-instance lock and socket: runtimeFolder when it is private to the
// user (a folder owned by the user that no one else may enter); otherwise "kelvado-<uid>" in
// temporaryFolder, created 0700 when missing and checked the same way, and never through a link.
// Empty when neither will do, and the check is then skipped; never a relative path.
QString singleInstanceFolder(const QString& runtimeFolder, const QString& temporaryFolder);
// The same for the runtime folder that Qt finds and the system's temporary folder.
QString singleInstanceFolder();

// One running instance per user. The first instance holds a lock on a file in the given folder
// and listens on a local socket beside it; a later start asks it through the socket to come to
// the front. The lock is the kernel's (flock): it goes with the process that holds it, however
// that process ends, so a crashed instance never blocks the next start.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // An empty or relative folder skips the check: every start runs and no file is made.
    // timeout bounds both ends of a request: a later start keeps trying to reach the running
    // instance this long, and the running instance closes a connection that has not said what it
    // wants by then.
    explicit SingleInstance(const QString& folder,
                            std::chrono::milliseconds timeout = std::chrono::seconds(2),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process may run; false when another instance runs, which has then been
    // asked to come to the front as far as it could be reached in time. A folder that cannot
    // hold the lock lets the process run. An instance that ends while this start waits for it
    // leaves the lock to this one.
    bool claim();

signals:
    void activationRequested();

protected:
    // Waits a little before the next attempt to take the lock or reach the running instance,
    // which has taken the lock but may not listen yet.
    virtual void pauseBeforeRetry();

private:
    enum class Lock { Taken, Held, Unusable };
    enum class Request { Sent, NotYet, Unreachable };

    Lock tryLock();
    void listen();
    void acceptRequests();
    bool takeRequest(int fd);
    void closeClient(QSocketNotifier* client);
    Request askToComeForward() const;

    bool m_skipped;
    std::chrono::milliseconds m_timeout;
    QByteArray m_lockPath;
    QByteArray m_socketPath;
    int m_lock = -1;
    int m_listener = -1;
    QSocketNotifier* m_listenerNotifier = nullptr;
    QList<QSocketNotifier*> m_clients;
};

} // namespace kelvado
