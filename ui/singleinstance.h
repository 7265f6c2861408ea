#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace kelvado {

// One running instance per user. The first instance holds a lock file in the user's runtime
// folder and listens on a local socket beside it; a later start asks it through the socket to
// come to the front. A lock left by a crashed instance is stale and taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);

    // True when this process may run; false when another instance runs, which has then been
    // asked to come to the front. A folder that cannot hold the lock lets the process run.
    bool Claim();

signals:
    void activationRequested();

private:
    void OnNewConnection();

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
};

} // namespace kelvado
