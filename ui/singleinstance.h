#pragma once

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace kelvado {

// One running instance per user. The first instance holds a lock file in the user's runtime
// folder and listens on a local socket beside it; a later start asks it through the socket to
// come to the front. A lock left by a crashed instance is stale and taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process may run; false when another instance runs, which has then been
    // asked to come to the front as far as it can be reached. A folder that cannot hold the lock
    // lets the process run.
    bool Claim();

signals:
    void activationRequested();

private:
    void Listen();
    void AcceptRequests();
    void ReadRequest(QSocketNotifier* client);
    void CloseClient(QSocketNotifier* client);
    bool AskToComeForward() const;

    QByteArray m_socketPath;
    QLockFile m_lock;
    int m_listener = -1;
    QSocketNotifier* m_listenerNotifier = nullptr;
    QList<QSocketNotifier*> m_clients;
};

} // namespace kelvado
