/*
 * Lists the stored snapshots for editing and reports the size of the photo cache. A row hands back
 * its id as text, and each edit looks the snapshot up in the store again, so an id that is no
 * longer stored changes nothing. Changes in the store return through its insightsChanged signal,
 * which refreshes the list. The cache figure takes its own path: a task measures it and
 * cacheChanged announces it.
 */
#include "Views/Main/IGSnapshotManagerModel.h"

#include "Core/IGFmt.h"
#include "Core/IGPaths.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Platform/Desktop/Desktop.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>

QList<IGSnapshotEntry> IGSnapshotManagerModel::snapshots() const
{
    const IGInsightsPtr insights = m_store->insights();
    QList<IGSnapshotEntry> rows;
    // `ordered` runs oldest to newest, so the reverse walk puts the newest first. The wording of
    // the counts is singular or plural by the followers alone.
    for (auto snapshot = insights->ordered.crbegin(); snapshot != insights->ordered.crend(); ++snapshot) {
        // The completed copy: a snapshot that took in one list shows the other as carried forward to it.
        rows.append({
            .id = snapshot->id.toString(QUuid::WithoutBraces),
            .date = toDateTime(snapshot->date).toLocalTime(),
            .source = snapshot->sourceName,
            .scope = localized(u"Imported: %1", u"Importado: %1").arg(summaryOf(snapshot->scope())),
            .counts = localizedCount(snapshot->followers.size(), u"%1 follower · %2 following · imported on %3",
                                     u"%1 followers · %2 following · imported on %3",
                                     u"%1 seguidor · %2 seguindo · importado em %3",
                                     u"%1 seguidores · %2 seguindo · importado em %3")
                          .arg(QString::number(snapshot->followers.size()), QString::number(snapshot->following.size()),
                               IGFmt::dateAtTime(snapshot->importedAt)),
        });
    }
    return rows;
}

QString IGSnapshotManagerModel::cacheText() const
{
    // Once a first measurement is in, its figure stays on show while later ones run.
    if (!m_cache)
        return localized(u"Calculating photo cache…", u"Calculando cache de fotos…");
    return localized(u"Cached profile photos: %1 · %2", u"Fotos de perfil em cache: %1 · %2")
        .arg(QString::number(m_cache->second),
             QLocale(QString::fromLatin1(currentLocaleName())).formattedDataSize(m_cache->first));
}

const IGSnapshot* IGSnapshotManagerModel::find(const QString& id) const
{
    // The pointer returned points into the store's own list, so use it before that list changes.
    const QUuid uuid(id);
    const auto& stored = m_store->snapshots();
    const auto found = std::ranges::find(stored, uuid, &IGSnapshot::id);
    return found == stored.end() ? nullptr : &*found;
}

void IGSnapshotManagerModel::setDate(const QString& id, const QDateTime& day)
{
    const IGSnapshot* snapshot = find(id);
    if (!snapshot || !day.isValid())
        return;
    // Both values are taken in local time, so the day picked is the day stored: 3 March 21:30 with
    // 5 March picked becomes 5 March 21:30, whatever time `day` carries.
    QDateTime moved = toDateTime(snapshot->date).toLocalTime();
    moved.setDate(day.toLocalTime().date());
    m_store->updateDate(snapshot->id, toInstant(moved));
}

QString IGSnapshotManagerModel::removalMessage(const QString& id) const
{
    const IGSnapshot* snapshot = find(id);
    return snapshot ? localized(u"%1 will be removed. The original file is not deleted.",
                                u"%1 será removido. O arquivo original não é apagado.")
                          .arg(snapshot->sourceName)
                    : QString();
}

void IGSnapshotManagerModel::remove(const QString& id)
{
    if (const IGSnapshot* snapshot = find(id))
        m_store->remove(snapshot->id);
}

void IGSnapshotManagerModel::openDataFolder()
{
    m_desktop->openPath(QFileInfo(m_store->filePath()).absolutePath());
}

void IGSnapshotManagerModel::clearPhotos()
{
    m_directory->clearAvatars();
    // The figure held in `m_cache` is from before the clearing, so it has to be taken again.
    measure();
}

void IGSnapshotManagerModel::measure()
{
    m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        const IGAvatarCacheSize size = co_await m_directory->avatarCacheSize(stop);
        m_cache = std::pair(size.bytes, size.count);
        emit cacheChanged();
    });
}

void IGSnapshotManagerModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    measure();
}
