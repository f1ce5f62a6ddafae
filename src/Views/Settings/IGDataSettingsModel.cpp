/*
 * Shows the number and size of the saved photos and the place of the data folder, and lets the
 * user clear the photos, open the folder or drop a paused sync. The size comes from a task, so the
 * text is an ellipsis until the first result.
 */
#include "Views/Settings/IGDataSettingsModel.h"

#include "Core/IGPaths.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Platform/Desktop/Desktop.h"

#include <QLocale>

void IGDataSettingsModel::attached()
{
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
    measure();
}

void IGDataSettingsModel::measure()
{
    auto count = [this](std::stop_token stop) -> QCoro::Task<> {
        const IGAvatarCacheSize size = co_await m_directory->avatarCacheSize(stop);
        m_size = std::pair{size.bytes, int(size.count)};
        refresh();
    };
    m_tasks.start(std::move(count));
}

QString IGDataSettingsModel::savedPhotos() const
{
    if (!m_size)
        return u"…"_s;
    const QLocale locale(QString::fromLatin1(currentLocaleName()));
    return QString::number(m_size->second) + u" · "_s + locale.formattedDataSize(m_size->first);
}

QString IGDataSettingsModel::folder() const
{
    QString path = m_paths->base;
    const QString home = QDir::homePath();
    // The added slash keeps a neighbour such as /home/user2 from matching /home/user. Only the
    // home part is cut, so /home/user/data becomes ~/data.
    if (path.startsWith(home + u'/'))
        path = u'~' + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

bool IGDataSettingsModel::hasPausedSync() const
{
    return m_downloader->pendingResume().has_value();
}

void IGDataSettingsModel::deletePhotos()
{
    m_directory->clearAvatars();
    measure();
}

void IGDataSettingsModel::openFolder()
{
    m_desktop->openPath(m_paths->base);
}

void IGDataSettingsModel::discardPausedSync()
{
    IGDirectDownloader& downloader = *m_downloader;
    // A running download keeps its checkpoint.
    if (downloader.isRunning())
        return;
    if (const auto& pending = downloader.pendingResume())
        downloader.clearCheckpoint(pending->options.scope);
}
