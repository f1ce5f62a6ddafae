#include "Views/Activity/IGWatcherSectionModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Views/Activity/PanelFigures.h"

using namespace std::chrono_literals;
using PanelFigures::grouped;

void IGWatcherSectionModel::attached()
{
    refreshOn(services().watcher, &IGWatcher::changed);
    refreshOn(services().profileFetcher, &IGProfileFetcher::changed);
    refreshOn(services().directory, &IGProfileDirectory::changed);
    refreshEvery(60s);
}

QString IGWatcherSectionModel::photos() const
{
    const IGProfileDirectory& directory = services().directory;
    return localized(u"%1 of %2 saved", u"%1 de %2 salvas")
        .arg(grouped(directory.cachedAvatarCount()), grouped(directory.avatarTotal()));
}

QString IGWatcherSectionModel::pending() const
{
    const int count = services().profileFetcher.pendingCount();
    return count > 0 ? grouped(count) : localized(u"none", u"nenhuma");
}

QString IGWatcherSectionModel::checkText() const
{
    const IGWatcher& watcher = services().watcher;
    const std::optional<IGWatcher::Check>& last = watcher.lastCheck();
    if (!last) {
        if (const std::optional<Instant> next = watcher.nextCheckAt())
            return localized(u"next %1", u"próxima %1").arg(IGFmt::relative(*next, now()));
        return localized(u"on demand", u"sob demanda");
    }
    const QString when = IGFmt::relative(last->at, now());
    if (watcher.baseline() && watcher.baseline()->at == last->at)
        return localized(u"baseline saved · %1", u"referência salva · %1").arg(when);
    if (!watcher.followersDelta() && !watcher.followingDelta())
        return localized(u"no change · %1", u"nada mudou · %1").arg(when);
    return localized(u"changed · %1", u"mudou · %1").arg(when);
}

QString IGWatcherSectionModel::baselineText() const
{
    const std::optional<IGWatcher::Check>& baseline = services().watcher.baseline();
    if (!baseline || !baseline->followers)
        return {};
    QString counts =
        localizedCount(*baseline->followers, u"%1 follower", u"%1 followers", u"%1 seguidor", u"%1 seguidores")
            .arg(grouped(*baseline->followers));
    if (baseline->following)
        counts = localized(u"%1 · %2 following", u"%1 · %2 seguindo").arg(counts, grouped(*baseline->following));
    return localized(u"Baseline: %1 on profile, read %2, right after sync. Always compared against this public count, "
                     u"not the list.",
                     u"Referência: %1 no perfil, lida %2, logo após o sync. Comparo sempre com esse número, não com a "
                     u"lista.")
        .arg(counts, IGFmt::relative(baseline->at, now()));
}

QString IGWatcherSectionModel::problem() const
{
    return services().watcher.problem().value_or(QString());
}

bool IGWatcherSectionModel::checking() const
{
    return services().watcher.checking();
}

QString IGWatcherSectionModel::ownUsername() const
{
    return services().watcher.ownUsername();
}

QString IGWatcherSectionModel::handle() const
{
    const QString username = ownUsername();
    return username.isEmpty() ? localized(u"not set", u"não definido") : u"@"_s + username;
}

void IGWatcherSectionModel::checkNow()
{
    services().watcher.checkNow(false);
}

void IGWatcherSectionModel::setHandle(const QString& username)
{
    services().watcher.setOwnUsername(username);
}
