#include "Instagram/Sync/IGSyncSchedule.h"

#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"

namespace {

/// When the loop last started a download. Only the loop writes it.
constexpr QStringView lastAttemptKey = u"igAutoSyncLastAttempt";

constexpr Duration firstLook = 4s;
constexpr Duration betweenLooks = 45s;

bool holds(const std::function<bool()>& condition)
{
    return condition && condition();
}

} // namespace

IGSyncSchedule::IGSyncSchedule(Settings& settings, Clock& clock, IGWeb& web, IGDirectDownloader& downloader,
                               InstagramStore& store)
    : m_settings(settings)
    , m_clock(clock)
    , m_web(web)
    , m_downloader(downloader)
    , m_store(store)
{
}

void IGSyncSchedule::setHolds(Holds holds)
{
    if (holds.importSheetShown)
        m_holds.importSheetShown = std::move(holds.importSheetShown);
    if (holds.trackedCheckRunning)
        m_holds.trackedCheckRunning = std::move(holds.trackedCheckRunning);
}

void IGSyncSchedule::start()
{
    m_loop.cancel();
    m_loop.start([this](std::stop_token stop) { return run(std::move(stop)); });
}

QCoro::Task<> IGSyncSchedule::run(std::stop_token stop)
{
    co_await m_clock.sleep(firstLook, stop);
    co_await m_downloader.whenLoaded(stop);
    if (m_settings.get(Keys::igSyncResumeOnLaunch) && m_downloader.pendingResume() && !m_downloader.isRunning()
        && !m_downloader.error() && !holds(m_holds.importSheetShown))
        m_downloader.resume();
    while (true) {
        startIfDue();
        co_await m_clock.sleep(betweenLooks, stop);
    }
}

void IGSyncSchedule::startIfDue()
{
    const int hours = m_settings.get(Keys::igAutoSyncHours);
    const QString scopeText = m_settings.get(Keys::igAutoSyncScope);
    const IGImportScope scope = fromRawValue<IGImportScope>(scopeText).value_or(IGImportScope::both);
    if (!isDue(hours, scope) || !m_web.loggedUserID())
        return;
    // A stored scope that names none falls back to both for the test above, but starts nothing.
    if (scopeText != rawValue(scope))
        return;

    IGImportOptions options = IGSyncDefaults::savedOptions(m_settings);
    options.scope = scope;
    m_settings.setValue(lastAttemptKey, toIso8601(m_clock.now()));
    m_downloader.start(options, {}, IGDirectDownloader::savingInto(m_store, options.skipDuplicates));
}

bool IGSyncSchedule::isDue(int hours, IGImportScope scope) const
{
    if (hours <= 0 || isHeld())
        return false;
    const Instant now = m_clock.now();
    const Duration interval = hours * Duration(1h);
    // A date ahead of the clock (a clock set back, or one that ran fast when the date was taken) would hold every
    // download until the clock catches up, however far that is. One at most an interval ahead waits it out, which
    // is at most two intervals; one further ahead cannot be right and does not count.
    std::optional<Instant> reference;
    const auto consider = [&](std::optional<Instant> at) {
        if (at && *at - now <= interval)
            reference = std::max(reference.value_or(*at), *at);
    };
    consider(lastCapture(scope));
    consider(fromIso8601(m_settings.value(lastAttemptKey).toString().toStdString()));
    return !reference || now - *reference >= interval;
}

bool IGSyncSchedule::isHeld() const
{
    // Until its checkpoints are loaded, the downloader cannot tell whether one waits to be resumed.
    return holds(m_holds.importSheetShown) || m_store.isImporting() || !m_downloader.isLoaded()
           || m_downloader.isRunning() || m_downloader.pendingResume() || holds(m_holds.trackedCheckRunning);
}

std::optional<Instant> IGSyncSchedule::lastCapture(IGImportScope scope) const
{
    std::optional<Instant> latest;
    for (const IGSnapshot& snapshot : m_store.snapshots()) {
        const IGImportScope captured = snapshot.scope();
        const bool covers = scope == IGImportScope::both        ? captured == IGImportScope::both
                            : scope == IGImportScope::followers ? captured != IGImportScope::following
                                                                : captured != IGImportScope::followers;
        if (covers && (!latest || snapshot.importedAt > *latest))
            latest = snapshot.importedAt;
    }
    return latest;
}

QString IGSyncSchedule::intervalLabel(int hours)
{
    if (hours == 0)
        return localized(u"Only when I ask", u"Só quando eu pedir");
    if (hours == 24)
        return localized(u"Every day", u"Todo dia");
    if (hours == 168)
        return localized(u"Every week", u"Toda semana");
    if (hours >= 24)
        return localizedCount(hours / 24, u"Every %1 day", u"Every %1 days", u"A cada %1 dia", u"A cada %1 dias")
            .arg(hours / 24);
    return localized(u"Every %1h", u"A cada %1 h").arg(hours);
}
