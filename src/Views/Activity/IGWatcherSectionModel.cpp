/*
 * Words the state of the background work as short rows for QML: saved photos, pending lookups and
 * the watcher's last check. Each getter reads its service afresh, and attached() subscribes to all
 * three services plus a 60-second refresh, as the relative times age without any signal.
 * checkNow() and setHandle() only forward to the watcher.
 */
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
    refreshOn(*m_watcher, &IGWatcher::changed);
    refreshOn(*m_profileFetcher, &IGProfileFetcher::changed);
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    refreshEvery(60s);
}

QString IGWatcherSectionModel::photos() const
{
    const IGProfileDirectory& directory = *m_directory;
    return localized(u"%1 of %2 saved", u"%1 de %2 salvas")
        .arg(grouped(directory.cachedAvatarCount()), grouped(directory.avatarTotal()));
}

QString IGWatcherSectionModel::pending() const
{
    const int count = m_profileFetcher->pendingCount();
    // A count of zero is shown as a word, not as a figure.
    return count > 0 ? grouped(count) : localized(u"none", u"nenhuma");
}

QString IGWatcherSectionModel::checkText() const
{
    const IGWatcher& watcher = *m_watcher;
    const std::optional<IGWatcher::Check>& last = watcher.lastCheck();
    // Before the first check, the row tells when the next is due, or that checks run on demand if
    // none is scheduled.
    if (!last) {
        if (const std::optional<Instant> next = watcher.nextCheckAt())
            return localized(u"next %1", u"próxima %1").arg(IGFmt::relative(*next, now()));
        return localized(u"on demand", u"sob demanda");
    }
    const QString when = IGFmt::relative(last->at, now());
    // Equal times mean that the last check is the baseline itself. This must come before the delta
    // test, or such a check could be worded as "no change".
    if (watcher.baseline() && watcher.baseline()->at == last->at)
        return localized(u"baseline saved · %1", u"referência salva · %1").arg(when);
    // Tests whether a delta is present, not its value: a present delta of 0 would lead to
    // "changed".
    if (!watcher.followersDelta() && !watcher.followingDelta())
        return localized(u"no change · %1", u"nada mudou · %1").arg(when);
    return localized(u"changed · %1", u"mudou · %1").arg(when);
}

QString IGWatcherSectionModel::baselineText() const
{
    const std::optional<IGWatcher::Check>& baseline = m_watcher->baseline();
    // The follower count is required for this note, while the following count below is optional.
    if (!baseline || !baseline->followers)
        return {};
    // The raw count goes in to choose between singular and plural, and the grouped text then fills
    // %1, so 1 reads "1 follower".
    QString counts =
        localizedCount(*baseline->followers, u"%1 follower", u"%1 followers", u"%1 seguidor", u"%1 seguidores")
            .arg(grouped(*baseline->followers));
    if (baseline->following)
        counts = localized(u"%1 · %2 following", u"%1 · %2 seguindo").arg(counts, grouped(*baseline->following));
    // Both texts go into one arg() call, which fills the placeholders in a single pass and doesn't
    // search the inserted text for more.
    return localized(u"Baseline: %1 on profile, read %2, right after sync. Always compared against this public count, "
                     u"not the list.",
                     u"Referência: %1 no perfil, lida %2, logo após o sync. Comparo sempre com esse número, não com a "
                     u"lista.")
        .arg(counts, IGFmt::relative(baseline->at, now()));
}

QString IGWatcherSectionModel::problem() const
{
    return m_watcher->problem().value_or(QString());
}

bool IGWatcherSectionModel::checking() const
{
    return m_watcher->checking();
}

QString IGWatcherSectionModel::ownUsername() const
{
    return m_watcher->ownUsername();
}

QString IGWatcherSectionModel::handle() const
{
    // The "@" is added for display only; ownUsername() returns the name without it.
    const QString username = ownUsername();
    return username.isEmpty() ? localized(u"not set", u"não definido") : u"@"_s + username;
}

void IGWatcherSectionModel::checkNow()
{
    m_watcher->checkNow(false);
}

void IGWatcherSectionModel::setHandle(const QString& username)
{
    m_watcher->setOwnUsername(username);
}
