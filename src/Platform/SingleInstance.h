#pragma once

#include <QLockFile>
#include <QObject>

class QLocalServer;

/// Keeps a data folder to one process. A lock left by a crash does not count.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataFolder);

    /// False when another process has the folder; that one is then asked to come forward.
    bool claim();

signals:
    void activationRequested();

private:
    QLockFile m_lock;
    QString m_socketName;
    QLocalServer* m_server = nullptr;
};
