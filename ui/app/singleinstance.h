#pragma once

#include <QByteArray>
#include <QList>
#include <QLockFile>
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

// One running instance per user. The first instance holds a lock file in the given folder and
// listens on a local socket beside it; a later start asks it through the socket to come to the
// front. A lock left by a crashed instance is stale and taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // An empty or relative folder skips the check: every start runs and no file is made. A
    // later start waits up to connectTimeout for the running instance to take its request.
    explicit SingleInstance(const QString& folder,
                            std::chrono::milliseconds connectTimeout = std::chrono::seconds(2),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process may run; false when another instance runs, which has then been
    // asked to come to the front as far as it could be reached in time. A folder that cannot
    // hold the lock lets the process run.
    bool claim();

signals:
    void activationRequested();

private:
    void listen();
    void acceptRequests();
    void readRequest(QSocketNotifier* client);
    void closeClient(QSocketNotifier* client);
    bool askToComeForward() const;

    bool m_skipped;
    std::chrono::milliseconds m_connectTimeout;
    QByteArray m_socketPath;
    QLockFile m_lock;
    int m_listener = -1;
    QSocketNotifier* m_listenerNotifier = nullptr;
    QList<QSocketNotifier*> m_clients;
};

} // namespace kelvado
