/*
 * Presents the photo cache as ready-made texts, flags and a progress fraction. The getters compute
 * from the directory and its prefetch at each call; just the measured folder size and the last
 * list of recent downloads are kept here. Signals from those two sources drive the refreshes, and
 * the size arrives later from a task.
 */
#include "Views/Activity/IGPhotosPanelModel.h"

#include "Core/PlatformWords.h"
#include "Instagram/People/IGAvatarPrefetch.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Activity/PanelFigures.h"

#include <QLocale>

using namespace PanelFigures;

void IGPhotosPanelModel::attached()
{
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    refreshOn(m_directory->prefetch(), &IGAvatarPrefetch::progressChanged);
    measure();
}

// Compares first, so a refresh that leaves the latest downloads alike does not touch the row
// model. The copy into `m_recent` has to come before the move, which gives the list away.
void IGPhotosPanelModel::update()
{
    if (QStringList recent = this->recent(); recent != m_recent) {
        m_recent = recent;
        m_recentRows.setValues(std::move(recent));
    }
}

// Runs on attaching and after a clear, not as downloads arrive, so `sizeLine` keeps the last
// measured figure in between.
void IGPhotosPanelModel::measure()
{
    auto count = [this](std::stop_token stop) -> QCoro::Task<> {
        const IGAvatarCacheSize size = co_await m_directory->avatarCacheSize(stop);
        // A stop requested during the wait leaves `m_size` as it was and asks for no refresh.
        if (stop.stop_requested())
            co_return;
        m_size = std::pair{size.bytes, size.count};
        refresh();
    };
    m_tasks.start(std::move(count));
}

bool IGPhotosPanelModel::isRunning() const
{
    // A total of zero stands for no prefetch under way.
    return m_directory->prefetch().total() >= 1;
}

QString IGPhotosPanelModel::subtitle() const
{
    const IGProfileDirectory& directory = *m_directory;
    const IGAvatarPrefetch& prefetch = directory.prefetch();
    if (isRunning()) {
        return localized(u"Downloading %1 of %2…", u"Baixando %1 de %2…")
            .arg(QString::number(prefetch.done()), QString::number(prefetch.total()));
    }
    // With 100 of 120 photos cached this reads "20 missing"; the comparison keeps the difference
    // above zero.
    if (directory.cachedAvatarCount() < directory.avatarTotal()) {
        return localized(u"%1 missing", u"%1 faltando")
            .arg(QString::number(directory.avatarTotal() - directory.cachedAvatarCount()));
    }
    return localized(u"All saved %1", u"Todas salvas %1").arg(PlatformWords::onThisComputer());
}

QString IGPhotosPanelModel::recentHint()
{
    return localized(u"Hover to see who it is · %1 opens full-size photo",
                     u"Passe o mouse para ver quem é · %1 abre a foto grande")
        .arg(PlatformWords::forceTouch(true));
}

QString IGPhotosPanelModel::savedText() const
{
    return grouped(m_directory->cachedAvatarCount());
}

QString IGPhotosPanelModel::missingText() const
{
    const IGProfileDirectory& directory = *m_directory;
    // Clamped, as the cache may count more photos than the total: 95 cached of 90 gives 0, not -5.
    return grouped(std::max(directory.avatarTotal() - directory.cachedAvatarCount(), 0));
}

QString IGPhotosPanelModel::failedText() const
{
    return grouped(m_directory->failed().size());
}

bool IGPhotosPanelModel::hasFailures() const
{
    return !m_directory->failed().isEmpty();
}

double IGPhotosPanelModel::progress() const
{
    const IGProfileDirectory& directory = *m_directory;
    return fraction(directory.cachedAvatarCount(), directory.avatarTotal());
}

QString IGPhotosPanelModel::sizeLine() const
{
    if (!m_size)
        return {};
    // The file count picks singular or plural and also fills %2.
    return localizedCount(m_size->second, u"%1 in %2 file · one per person; photo updates replace the file",
                          u"%1 across %2 files · one per person; photo updates replace the file",
                          u"%1 em %2 arquivo · uma por pessoa; trocou de foto, o arquivo é substituído",
                          u"%1 em %2 arquivos · uma por pessoa; trocou de foto, o arquivo é substituído")
        .arg(QLocale::system().formattedDataSize(m_size->first), QString::number(m_size->second));
}

QStringList IGPhotosPanelModel::recent() const
{
    return m_directory->prefetch().recent().mid(0, 16);
}

bool IGPhotosPanelModel::canDownload() const
{
    const IGProfileDirectory& directory = *m_directory;
    return !isRunning() && directory.cachedAvatarCount() < directory.avatarTotal();
}

void IGPhotosPanelModel::downloadMissing()
{
    m_directory->prefetchAvatars();
}

void IGPhotosPanelModel::stop()
{
    m_directory->cancelPrefetch();
}

void IGPhotosPanelModel::clear()
{
    m_directory->clearAvatars();
    // The earlier size stays on show until this new measurement ends.
    measure();
}
