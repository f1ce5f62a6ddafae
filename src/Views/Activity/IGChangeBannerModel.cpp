#include "Views/Activity/IGChangeBannerModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Watcher/IGWatcher.h"

using namespace std::chrono_literals;

void IGChangeBannerModel::attached()
{
    refreshOn(services().watcher, &IGWatcher::changed);
    refreshOn(services().downloader, &IGDirectDownloader::changed);
    refreshEvery(60s);
}

bool IGChangeBannerModel::shown() const
{
    const IGWatcher& watcher = services().watcher;
    return (watcher.followersDelta() || watcher.followingDelta()) && !services().downloader.isRunning()
           && watcher.lastCheck();
}

QString IGChangeBannerModel::detail() const
{
    const IGWatcher& watcher = services().watcher;
    const auto part = [](qint64 delta, QStringView english, QStringView portuguese) {
        return (delta >= 1 ? u"+"_s : QString()) + QString::number(delta) + localized(english, portuguese);
    };
    QStringList parts;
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
    const std::optional<IGWatcher::Check>& check = services().watcher.lastCheck();
    return check ? localized(u"Checked ", u"Verificado ") + IGFmt::relative(check->at, now()) : QString();
}
