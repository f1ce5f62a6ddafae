/*
 * Feeds the toolbar's labels and menus and carries out the CSV exports. An export runs from
 * exportCSV, which asks for a path, to save, which captures the data and the language and hands
 * the work to a writer thread, where tableOf composes the text. A failed write comes back as an
 * error text that stays until it is dismissed or replaced. The labels hold no state of their own:
 * they read the store and the downloader, whose signals refresh them.
 */
#include "Views/Main/IGToolbarModel.h"

#include "Core/PlatformWords.h"
#include "Core/ServiceAddress.h"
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
    // The followers and the followings add up to one number: 1200 and 300 show as 1500, grouped as
    // the system's locale does it rather than by the app's language.
    return QLocale::system().toString(downloader.downloadedFollowers() + downloader.downloadedFollowing());
}

QString IGToolbarModel::syncTip() const
{
    if (isSyncing())
        return localized(u"Syncing · click to view progress", u"Sincronizando · clique para ver o progresso");
    return localized(u"Sync now (%1)", u"Sincronizar agora (%1)").arg(PlatformWords::shortcut(u'R'));
}

QList<IGMenuChoice> IGToolbarModel::sorts()
{
    // The value of each case is the index here, so the symbols must stay in the order of the enum,
    // and a new case needs its symbol at the same place.
    static constexpr std::array symbols{u"list.bullet", u"chart.bar.fill", u"clock", u"at", u"textformat"};
    QList<IGMenuChoice> entries;
    for (const IGSort sort : allCases<IGSort>())
        entries.append({.title = titleOf(sort), .symbol = QStringView(symbols[size_t(sort)]).toString()});
    return entries;
}

QList<IGMenuChoice> IGToolbarModel::kinds()
{
    // Indexed by the case in the same way as the symbols of the sorts.
    static constexpr std::array symbols{
        u"person.2",         u"checkmark.seal.fill",      u"lock.fill",          u"globe", u"briefcase.fill",
        u"hand.raised.fill", u"person.fill.questionmark", u"questionmark.circle"};
    QList<IGMenuChoice> entries;
    for (const IGKindFilter kind : allCases<IGKindFilter>())
        entries.append({.title = titleOf(kind), .symbol = QStringView(symbols[size_t(kind)]).toString()});
    return entries;
}

QString IGToolbarModel::activeTitle(int sort, int kind)
{
    // The kind wins over the sort: sort 2 with kind 3 gives the title of the kind, sort 2 with
    // kind 0 that of the sort. Zero is the default of both, and an index out of range counts as
    // not set.
    if (kind > 0 && size_t(kind) < allCases<IGKindFilter>().size())
        return titleOf(IGKindFilter(kind));
    if (sort > 0 && size_t(sort) < allCases<IGSort>().size())
        return titleOf(IGSort(sort));
    return {};
}

QString IGToolbarModel::fileNameOf(Export which)
{
    switch (which) {
    case History: return localized(u"instagram_history.csv", u"historico_instagram.csv");
    case Lost: return localized(u"unfollowed_you.csv", u"pararam_de_seguir.csv");
    case Followers: return localized(u"followers.csv", u"seguidores.csv");
    case Following: return localized(u"following.csv", u"seguindo.csv");
    case NotBack: return localized(u"not_following_back.csv", u"nao_te_seguem_de_volta.csv");
    case Fans: return localized(u"you_dont_follow_back.csv", u"voce_nao_segue_de_volta.csv");
    }
    return {};
}

QString IGToolbarModel::tableOf(Export which, const IGInsights& insights, const IGProfileTable& profiles,
                                const ServiceAddress& service)
{
    // Null without a snapshot; the follower and following tables are then composed from an empty
    // list.
    const IGSnapshot* latest = insights.latest();
    const auto list = [&](const IGAccountList& accounts) { return listCSV(accounts, profiles, service); };
    switch (which) {
    case History: return historyCSV(insights, service);
    case Lost: return eventsCSV(insights.eventsByKind.value(IGEventKind::lostFollower), insights, profiles, service);
    case Followers: return list(latest ? latest->followers : IGAccountList());
    case Following: return list(latest ? latest->following : IGAccountList());
    case NotBack: return list(insights.notFollowingBack);
    case Fans: return list(insights.fans);
    }
    return {};
}

void IGToolbarModel::exportCSV(int which)
{
    // The number comes from QML unchecked. The test relies on History being the first case and
    // Fans the last, so a case added after Fans must move the bound.
    if (which < History || which > Fans)
        return;
    // The dialog may answer after this model is gone, hence the guarded pointer. An empty list of
    // paths means that nothing was chosen, and nothing is written.
    const auto chosen = [self = QPointer(this), which](const QStringList& paths) {
        if (!paths.isEmpty() && self)
            self->save(paths.first(), Export(which));
    };
    m_desktop->chooseSavePath(fileNameOf(Export(which)), u"CSV (*.csv)"_s, chosen);
}

void IGToolbarModel::save(QString path, Export which)
{
    // The insights and the profile table are immutable values that share their data, so the writer reads them while
    // the services move on.
    const auto compose = [path = std::move(path), which, language = currentLanguage(), insights = m_store->insights(),
                          profiles = m_directory->profiles(), service = *m_service] {
        // The language was captured with the data, so a switch made while the file waits its turn
        // does not change the table.
        const QString table = spokenIn(language, [&] { return tableOf(which, *insights, profiles, service); });
        // The three bytes in front are the UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding and show accented names correctly.
        return Files::writeAtomically(path, "\xEF\xBB\xBF" + table.toUtf8());
    };
    m_saves.start([this, compose](std::stop_token stop) -> QCoro::Task<> {
        // Named, not a temporary inside the co_await: GCC 12 would destroy a temporary lambda there twice, and with it
        // the texts that it holds.
        const Result<> written = co_await m_writer.run(compose, stop);
        if (written)
            co_return;
        m_saveError =
            localized(u"Could not save the file: %1", u"Não foi possível salvar o arquivo: %1").arg(written.error());
        emit saveErrorChanged();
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
    // This signal keeps the count on the sync button moving during a download.
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
}
