/*
 * Words the watcher's findings for two QML models: a banner that appears when the profile's counts
 * differ from the baseline, and a section with rows on photos, lookups and checks. Both reach the
 * engine through services() and keep no state of their own, so each getter reflects the services
 * at the time of the call. The refreshes set up in each attached() make the view read them again.
 */
#include "Views/Activity/IGWatcherViewModels.h"

#include "Core/IGFmt.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGAvatarPrefetch.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Watcher/IGWatcher.h"

#include <QLocale>

using namespace std::chrono_literals;

namespace {

// Digit grouping follows the system's locale, not the language chosen in the app, so Portuguese
// text may carry "1,234".
QString grouped(qint64 value)
{
    return QLocale::system().toString(value);
}

} // namespace

void IGChangeBannerModel::attached()
{
    // The downloader matters here as well as the watcher, since shown() depends on whether a sync
    // is running. The timer is for the relative times, which age without a signal.
    refreshOn(services().watcher, &IGWatcher::changed);
    refreshOn(services().downloader, &IGDirectDownloader::changed);
    refreshEvery(60s);
}

// Needs a delta of either count and a last check, and stays hidden during a sync. Presence of a
// delta is what counts, not its size.
bool IGChangeBannerModel::shown() const
{
    const IGWatcher& watcher = services().watcher;
    return (watcher.followersDelta() || watcher.followingDelta()) && !services().downloader.isRunning()
           && watcher.lastCheck();
}

// Joins the available parts into one sentence. Deltas of 12 and -3 give "+12 followers · -3
// following on profile", then the baseline's age if there is one, then the call to sync.
QString IGChangeBannerModel::detail() const
{
    const IGWatcher& watcher = services().watcher;
    // Only the plus is added by hand, as QString::number already writes the minus; 0 gets no sign.
    // The labels passed in start with a space because nothing is put between number and label.
    const auto part = [](qint64 delta, QStringView english, QStringView portuguese) {
        return (delta >= 1 ? u"+"_s : QString()) + QString::number(delta) + localized(english, portuguese);
    };
    QStringList parts;
    // A missing delta adds no part, so the join leaves no stray separator.
    if (const std::optional<qint64> followers = watcher.followersDelta())
        parts.append(part(*followers, u" followers", u" seguidores"));
    if (const std::optional<qint64> following = watcher.followingDelta())
        parts.append(part(*following, u" following", u" seguindo"));
    QString text = parts.join(u" · "_s) + localized(u" on profile", u" no perfil");
    if (const std::optional<IGWatcher::Check>& baseline = watcher.baseline())
        text += localized(u" since ", u" desde ") + IGFmt::relative(baseline->at, now());
    return text + localized(u". Sync to see who.", u". Sincronize para ver quem.");
}

QString IGChangeBannerModel::checked() const
{
    // Empty until there has been a check.
    const std::optional<IGWatcher::Check>& check = services().watcher.lastCheck();
    return check ? localized(u"Checked ", u"Verificado ") + IGFmt::relative(check->at, now()) : QString();
}

// Three services feed the rows, so each one's changed signal is needed to keep its row current.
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
    // With no check to report, falls back to the scheduled time, then to "on demand".
    if (!last) {
        if (const std::optional<Instant> next = watcher.nextCheckAt())
            return localized(u"next ", u"próxima ") + IGFmt::relative(*next, now());
        return localized(u"on demand", u"sob demanda");
    }
    const QString when = IGFmt::relative(last->at, now());
    // The check that set the baseline has the baseline's own time. It is singled out before the
    // deltas are looked at, since it has nothing earlier to be compared with here.
    if (watcher.baseline() && watcher.baseline()->at == last->at)
        return localized(u"baseline saved · ", u"referência salva · ") + when;
    if (!watcher.followersDelta() && !watcher.followingDelta())
        return localized(u"no change · ", u"nada mudou · ") + when;
    return localized(u"changed · ", u"mudou · ") + when;
}

QString IGWatcherSectionModel::baselineText() const
{
    const std::optional<IGWatcher::Check>& baseline = services().watcher.baseline();
    // Without a follower count there is no sentence to build, so the result is empty.
    if (!baseline || !baseline->followers)
        return {};
    QString text =
        localized(u"Baseline: ", u"Referência: ")
        + localizedCount(*baseline->followers, u"%1 follower", u"%1 followers", u"%1 seguidor", u"%1 seguidores")
              .arg(grouped(*baseline->followers));
    // The following count is optional and is simply left out when it wasn't read.
    if (baseline->following)
        text += u" · "_s + grouped(*baseline->following) + localized(u" following", u" seguindo");
    return text + localized(u" on profile, read ", u" no perfil, lida ") + IGFmt::relative(baseline->at, now())
           + localized(u", right after sync. Always compared against this public count, not the list.",
                       u", logo após o sync. Comparo sempre com esse número, não com a lista.");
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
    // An unset name gives the placeholder words rather than a bare "@".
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
