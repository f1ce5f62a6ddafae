#include "Platform/SingleInstance.h"

#include "Platform/Literals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// Not in the data folder itself, whose path may be too long for a socket's.
QString socketNameFor(const QString& dataFolder)
{
    const QByteArray digest = QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(u"quenlith-"_s + QString::fromLatin1(digest.toHex().left(16)));
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_lock(QDir(dataFolder).filePath(u".lock"_s))
    , m_socketName(socketNameFor(dataFolder))
{
    QDir().mkpath(dataFolder);
    m_lock.setStaleLockTime(0); // Only a dead owner makes the lock stale, never its age.
}

bool SingleInstance::claim()
{
    // A folder that cannot be locked at all (read-only, full) still opens, so that the history can be looked at.
    const bool isLockedByOther = !m_lock.tryLock() && m_lock.error() == QLockFile::LockFailedError;
    if (isLockedByOther) {
        QLocalSocket socket;
        socket.connectToServer(m_socketName);
        if (socket.waitForConnected(1000))
            return false;
        // Nobody listens: the owner is still starting, or a power cut left a lock that names no process.
        // Removal fails while a living process holds the file.
        if (!m_lock.removeStaleLockFile() || !m_lock.tryLock())
            return false;
    }

    m_server = new QLocalServer(this);
    QLocalServer::removeServer(m_socketName);
    m_server->listen(m_socketName);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            socket->deleteLater();
        emit activationRequested();
    });
    return true;
}
