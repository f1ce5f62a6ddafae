/*
 * Words the difference between the watcher's counts and its baseline, and hides it while a
 * download is running. shown() decides whether there is something to say, detail() joins the
 * deltas that exist, and checked() dates the last check. Relative times age without any signal,
 * which the refresh every minute makes up for.
 */
#include "Views/Activity/IGChangeBannerModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Watcher/IGWatcher.h"

using namespace std::chrono_literals;

void IGChangeBannerModel::attached()
{
    refreshOn(*m_watcher, &IGWatcher::changed);
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
    refreshEvery(60s);
}

bool IGChangeBannerModel::shown() const
{
    const IGWatcher& watcher = *m_watcher;
    // The deltas are tested for being there, not for being other than zero.
    return (watcher.followersDelta() || watcher.followingDelta()) && !m_downloader->isRunning() && watcher.lastCheck();
}

QString IGChangeBannerModel::detail() const
{
    const IGWatcher& watcher = *m_watcher;
    // 5 gives "+5", -3 gives "-3" and 0 gives "0"; QString::number() writes the minus itself.
    const auto signedNumber = [](qint64 delta) { return (delta >= 1 ? u"+"_s : QString()) + QString::number(delta); };
    QStringList parts;
    if (const std::optional<qint64> followers = watcher.followersDelta())
        parts.append(localized(u"%1 followers", u"%1 seguidores").arg(signedNumber(*followers)));
    if (const std::optional<qint64> following = watcher.followingDelta())
        parts.append(localized(u"%1 following", u"%1 seguindo").arg(signedNumber(*following)));
    const QString changes = parts.join(u" · "_s);
    // Without a baseline there is no time to name, so the shorter sentence below is used.
    if (const std::optional<IGWatcher::Check>& baseline = watcher.baseline()) {
        return localized(u"%1 on profile since %2. Sync to see who.",
                         u"%1 no perfil desde %2. Sincronize para ver quem.")
            .arg(changes, IGFmt::relative(baseline->at, now()));
    }
    return localized(u"%1 on profile. Sync to see who.", u"%1 no perfil. Sincronize para ver quem.").arg(changes);
}

QString IGChangeBannerModel::checked() const
{
    const std::optional<IGWatcher::Check>& check = m_watcher->lastCheck();
    return check ? localized(u"Checked %1", u"Verificado %1").arg(IGFmt::relative(check->at, now())) : QString();
}
