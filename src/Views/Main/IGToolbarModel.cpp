#include "Views/Main/IGToolbarModel.h"

#include "Core/PlatformWords.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/Csv.h"
#include "Instagram/People/IGKindFilter.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGSort.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Platform/Desktop/Desktop.h"
#include "Platform/Files.h"
#include "Views/Main/EventsCsv.h"

#include <QLocale>
#include <QPointer>

bool IGToolbarModel::hasSnapshots() const
{
    return !m_store->snapshots().isEmpty();
}

bool IGToolbarModel::hasLatest() const
{
    return m_store->insights()->latest() != nullptr;
}

bool IGToolbarModel::isSyncing() const
{
    return m_downloader->isRunning();
}

QString IGToolbarModel::syncLabel() const
{
    const IGDirectDownloader& downloader = *m_downloader;
    if (!downloader.isRunning())
        return localized(u"Sync", u"Sincronizar");
    return QLocale::system().toString(downloader.downloadedFollowers() + downloader.downloadedFollowing());
}

QString IGToolbarModel::syncTip() const
{
    if (isSyncing())
        return localized(u"Syncing · click to view progress", u"Sincronizando · clique para ver o progresso");
    return localized(u"Sync now (%1)", u"Sincronizar agora (%1)").arg(PlatformWords::shortcut(u'R'));
}

QVariantList IGToolbarModel::sorts()
{
    static constexpr std::array symbols{u"list.bullet", u"chart.bar.fill", u"clock", u"at", u"textformat"};
    QVariantList entries;
    for (const IGSort sort : allCases<IGSort>())
        entries.append(
            QVariantMap{{u"title"_s, titleOf(sort)}, {u"symbol"_s, QStringView(symbols[size_t(sort)]).toString()}});
    return entries;
}

QVariantList IGToolbarModel::kinds()
{
    static constexpr std::array symbols{
        u"person.2",         u"checkmark.seal.fill",      u"lock.fill",          u"globe", u"briefcase.fill",
        u"hand.raised.fill", u"person.fill.questionmark", u"questionmark.circle"};
    QVariantList entries;
    for (const IGKindFilter kind : allCases<IGKindFilter>())
        entries.append(
            QVariantMap{{u"title"_s, titleOf(kind)}, {u"symbol"_s, QStringView(symbols[size_t(kind)]).toString()}});
    return entries;
}

QString IGToolbarModel::activeTitle(int sort, int kind)
{
    if (kind > 0 && size_t(kind) < allCases<IGKindFilter>().size())
        return titleOf(IGKindFilter(kind));
    if (sort > 0 && size_t(sort) < allCases<IGSort>().size())
        return titleOf(IGSort(sort));
    return {};
}

std::pair<QString, QString> IGToolbarModel::exportOf(Export which) const
{
    const IGInsightsPtr insights = m_store->insights();
    const IGProfileTable profiles = m_directory->profiles();
    const ServiceAddress& service = *m_service;
    const IGSnapshot* latest = insights->latest();
    const auto list = [&](const IGAccountList& accounts) { return listCSV(accounts, profiles, service); };
    switch (which) {
    case History:
        return {historyCSV(*insights, service), localized(u"instagram_history.csv", u"historico_instagram.csv")};
    case Lost:
        return {eventsCSV(insights->eventsByKind.value(IGEventKind::lostFollower), *insights, profiles, service),
                localized(u"unfollowed_you.csv", u"pararam_de_seguir.csv")};
    case Followers:
        return {list(latest ? latest->followers : IGAccountList()), localized(u"followers.csv", u"seguidores.csv")};
    case Following:
        return {list(latest ? latest->following : IGAccountList()), localized(u"following.csv", u"seguindo.csv")};
    case NotBack:
        return {list(insights->notFollowingBack), localized(u"not_following_back.csv", u"nao_te_seguem_de_volta.csv")};
    case Fans: return {list(insights->fans), localized(u"you_dont_follow_back.csv", u"voce_nao_segue_de_volta.csv")};
    }
    return {};
}

void IGToolbarModel::exportCSV(int which)
{
    if (which < History || which > Fans)
        return;
    auto [text, name] = exportOf(Export(which));
    const QByteArray bytes = "\xEF\xBB\xBF" + text.toUtf8();
    m_desktop->chooseSavePath(name, u"CSV (*.csv)"_s, [self = QPointer(this), bytes](const QStringList& paths) {
        if (paths.isEmpty())
            return;
        const Result<> written = Files::writeAtomically(paths.first(), bytes);
        if (!written && self) {
            self->m_saveError =
                localized(u"Could not save the file: ", u"Não foi possível salvar o arquivo: ") + written.error();
            emit self->saveErrorChanged();
        }
    });
}

void IGToolbarModel::dismissSaveError()
{
    if (m_saveError.isEmpty())
        return;
    m_saveError.clear();
    emit saveErrorChanged();
}

void IGToolbarModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
}
