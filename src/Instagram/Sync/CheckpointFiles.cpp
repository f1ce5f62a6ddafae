/*
 * Keeps one JSON file for each import scope, read at start-up and then written or removed on the
 * worker. Jobs for the worker carry their own copies of the folder, path and record, so they do
 * not reach back into this object.
 */
#include "Instagram/Sync/CheckpointFiles.h"

#include "Core/JsonReader.h"

#include <QFile>

CheckpointFiles::CheckpointFiles(QString folder)
    : m_folder(std::move(folder))
{
}

QString CheckpointFiles::path(IGImportScope scope) const
{
    return pathIn(m_folder, scope);
}

QString CheckpointFiles::pathIn(const QString& folder, IGImportScope scope)
{
    return folder + u"/sync-progress-"_s + rawValue(scope) + u".json"_s;
}

QMap<IGImportScope, IGSyncCheckpoint> CheckpointFiles::loadFrom(const QString& folder, Instant now)
{
    const auto path = [&folder](IGImportScope scope) { return pathIn(folder, scope); };
    const QString earlierFile = folder + u"/sync-progress.json"_s;
    if (const auto earlier = Json::readFile<IGSyncCheckpoint>(earlierFile); earlier && *earlier) {
        // The scope comes from the checkpoint itself. A file already under that name wins, and the
        // earlier one is deleted.
        const QString target = path((*earlier)->scope());
        if (QFile::exists(target))
            QFile::remove(earlierFile);
        else
            QFile::rename(earlierFile, target);
    }

    QMap<IGImportScope, IGSyncCheckpoint> found;
    for (const IGImportScope scope : {IGImportScope::both, IGImportScope::followers, IGImportScope::following}) {
        auto stored = Json::readFile<IGSyncCheckpoint>(path(scope));
        if (!stored || !*stored)
            continue;
        // A checkpoint exactly 24 hours old is still kept; one a second older is deleted.
        if (now - (*stored)->updatedAt > lifetime) {
            QFile::remove(path(scope));
            continue;
        }
        found.insert(scope, std::move(**stored));
    }
    return found;
}

QCoro::Task<QMap<IGImportScope, IGSyncCheckpoint>> CheckpointFiles::loadLater(Instant now, std::stop_token stop)
{
    return m_worker.run([folder = m_folder, now] { return loadFrom(folder, now); }, std::move(stop));
}

QCoro::Task<Result<>> CheckpointFiles::write(IGSyncCheckpoint checkpoint, std::stop_token stop)
{
    auto record = std::make_shared<const IGSyncCheckpoint>(std::move(checkpoint));
    // Asked of `record`, because `checkpoint` has been moved from by now.
    const QString file = path(record->scope());
    return m_worker.run([record, file] { return IGMCPDisk::write(*record, file); }, std::move(stop));
}

void CheckpointFiles::remove(IGImportScope scope)
{
    m_worker.post([file = path(scope)] { QFile::remove(file); });
}
