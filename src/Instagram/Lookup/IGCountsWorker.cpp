#include "Instagram/Lookup/IGCountsWorker.h"

#include "Core/SettingsKeys.h"
#include "Instagram/Lookup/StoredRecords.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Web/DownloadLog.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"

namespace {

constexpr SettingKey<QStringView> backoffKey{u"igCountsBackoffUntil"};
constexpr Duration shortestBackoff = 15min;
constexpr Duration longestBackoff = 2h;
constexpr Duration skipAfterFailure = 1h;
constexpr int failuresUntilBackoff = 3;
constexpr int prioritizedKept = 60;
constexpr int recentKept = 30;
/// The settings offer 7 to 90 days; a shorter period would read the same accounts over and over.
constexpr int fewestRefreshDays = 7;
constexpr int mostRefreshDays = 90;

int clampedRefreshDays(int days)
{
    return std::clamp(days, fewestRefreshDays, mostRefreshDays);
}

} // namespace

IGCountsWorker::IGCountsWorker(const LookupContext& context)
    : m_context(context)
    , m_schedule(context.directory, clampedRefreshDays(context.settings.get(Keys::igCountsRefreshDays)))
    , m_state{isPaused() ? Kind::paused : Kind::idle}
{
    if (const auto until = fromIso8601(context.settings.get(backoffKey).toStdString()))
        m_backoffEndsAt = context.clock.uptime() + std::min(*until - context.clock.now(), longestBackoff);
    connect(&context.directory, &IGProfileDirectory::changed, this, &IGCountsWorker::follow);
}

int IGCountsWorker::fresh() const
{
    return m_schedule.fresh(m_context.clock.now());
}

QList<int> IGCountsWorker::dueByWeek(int weeks) const
{
    return m_schedule.dueByWeek(weeks, m_context.clock.now());
}

void IGCountsWorker::setTargets(QStringList targets)
{
    // The schedule follows every change of the profiles, so the same targets need no new order.
    if (m_schedule.setTargets(std::move(targets)))
        recount();
}

void IGCountsWorker::recount()
{
    m_recount.cancel();
    m_recount.start([this](std::stop_token stop) -> QCoro::Task<> {
        QCoro::Task<> rebuilt = m_schedule.rebuild(stop);
        const bool isAtOnce = rebuilt.isReady();
        co_await std::move(rebuilt);
        emit changed();
        // Meanwhile a loop that found nothing to do in the previous order went to sleep until its earliest refresh.
        if (!isAtOnce && m_state.kind == Kind::idle)
            restart();
    });
}

bool IGCountsWorker::isPaused() const
{
    return m_context.settings.get(Keys::igCountsPaused);
}

void IGCountsWorker::setPaused(bool isPaused)
{
    m_context.settings.set(Keys::igCountsPaused, isPaused);
    restart();
    emit changed();
}

void IGCountsWorker::setRefreshDays(int days)
{
    days = clampedRefreshDays(days);
    m_context.settings.set(Keys::igCountsRefreshDays, days);
    m_schedule.setRefreshDays(days);
    recount();
    if (m_state.kind == Kind::idle)
        restart();
}

bool IGCountsWorker::prioritizesVisible() const
{
    return m_context.settings.get(Keys::igCountsPrioritizeVisible);
}

void IGCountsWorker::setPrioritizesVisible(bool prioritizes)
{
    m_context.settings.set(Keys::igCountsPrioritizeVisible, prioritizes);
    if (!prioritizes)
        m_prioritized.clear();
    emit changed();
}

void IGCountsWorker::prioritize(const QString& username)
{
    if (!prioritizesVisible() || !m_schedule.isDue(username, m_context.clock.now()))
        return;
    m_prioritized.removeOne(username);
    m_prioritized.append(username);
    if (m_prioritized.size() > prioritizedKept)
        m_prioritized.removeFirst();
    // A loop that waits picks its account only when the wait is over, so it needs no waking.
    if (m_state.kind == Kind::idle)
        restart();
}

void IGCountsWorker::restart()
{
    if (isPaused()) {
        m_loop.cancel();
        m_current.reset();
        setState({Kind::paused});
    } else if (m_state.kind != Kind::running && m_state.kind != Kind::backoff) {
        m_loop.cancel();
        m_loop.start(std::bind_front(&IGCountsWorker::run, this));
    }
}

void IGCountsWorker::follow(const IGProfileChanges& changes)
{
    if (changes.isEverything)
        return recount();
    if (std::ranges::count_if(changes.usernames, std::bind_front(&CountsSchedule::update, &m_schedule)) > 0)
        emit changed();
}

QCoro::Task<> IGCountsWorker::run(std::stop_token stop)
{
    Clock& clock = m_context.clock;
    while (!stop.stop_requested()) {
        const auto username = nextAccount();
        const Duration wait = std::max(m_gapEndsAt, m_backoffEndsAt) - clock.uptime();
        const bool isBackingOff = m_backoffEndsAt > clock.uptime();

        if (!username && !isBackingOff) {
            setState({Kind::idle, m_schedule.nextRefresh(clock.now())});
            const auto wakeAt = nextChance();
            if (!wakeAt)
                co_return;
            co_await clock.sleepUntil(*wakeAt, stop);
        } else if (wait > 0ms) {
            setState({isBackingOff ? Kind::backoff : Kind::waiting, clock.now() + wait});
            co_await clock.sleep(wait, stop);
        } else {
            co_await read(*username, stop);
        }
    }
}

QCoro::Task<> IGCountsWorker::read(QString username, std::stop_token stop)
{
    startGap(); // Holds if the read is cancelled after its request went out.
    m_current = username;
    setState({Kind::running});

    const auto result = co_await m_context.anonymous.fetch(username, stop);
    startGap();
    m_current.reset();
    if (result.kind == IGAnonymousProfile::Result::Kind::unknown)
        noteFailure(username, result);
    else
        noteRead(username, result);
}

std::optional<QString> IGCountsWorker::nextAccount()
{
    const Instant now = m_context.clock.now();
    m_skippedUntil.removeIf([now](const auto& skipped) { return skipped.value() <= now; });
    const auto isReadable = [&](const QString& username) {
        return !m_skippedUntil.contains(username) && m_schedule.isDue(username, now);
    };

    m_prioritized.removeIf(std::not_fn(isReadable));
    return m_prioritized.isEmpty() ? m_schedule.firstDue(now, isReadable) : m_prioritized.last();
}

std::optional<Instant> IGCountsWorker::nextChance() const
{
    auto earliest = m_schedule.nextRefresh(m_context.clock.now());
    for (const Instant until : m_skippedUntil)
        earliest = std::min(until, earliest.value_or(until));
    return earliest;
}

void IGCountsWorker::startGap()
{
    m_gapEndsAt = m_context.clock.uptime() + m_context.random.between(20s, 40s);
}

void IGCountsWorker::noteRead(const QString& username, const IGAnonymousProfile::Result& result)
{
    const Instant now = m_context.clock.now();
    const IGProfile* stored = m_context.directory.profile(username);

    // A missing page sets only the date: whether the account is gone is for the lookup to say.
    IGProfile profile{.username = username, .firstSeen = now, .lastSeen = stored ? stored->lastSeen : now};
    const bool exists = result.kind == IGAnonymousProfile::Result::Kind::exists;
    if (exists)
        profile = keepingStoredPhoto(result.profile, stored);
    profile.countsAt = now;

    Read read{.username = username, .followers = profile.followerCount, .at = now};
    if (read.followers && stored && stored->followerCount)
        read.delta = *read.followers - *stored->followerCount;
    if (!isRenamed(stored))
        m_context.directory.upsert(profile);
    m_schedule.update(username);

    m_recent.prepend(read);
    if (m_recent.size() > recentKept)
        m_recent.removeLast();
    ++m_readsThisSession;
    m_failuresInARow = 0;
    m_lastBackoff = {};

    const QString count = read.followers ? QString::number(*read.followers) : u"?"_s;
    m_context.log.write(u"CONTAGEM @%1 → %2"_s.arg(username, exists ? count : u"sem página"_s));
}

void IGCountsWorker::noteFailure(const QString& username, const IGAnonymousProfile::Result& result)
{
    m_skippedUntil.insert(username, m_context.clock.now() + skipAfterFailure);
    m_context.log.write(u"CONTAGEM @%1 → %2"_s.arg(username, result.reason()));
    if (result.isRateLimited || ++m_failuresInARow >= failuresUntilBackoff)
        backOff();
}

void IGCountsWorker::backOff()
{
    m_failuresInARow = 0;
    m_lastBackoff = std::clamp(2 * m_lastBackoff, shortestBackoff, longestBackoff);
    m_backoffEndsAt = m_context.clock.uptime() + m_lastBackoff;

    const QString until = toIso8601(std::chrono::ceil<std::chrono::seconds>(m_context.clock.now() + m_lastBackoff));
    m_context.settings.set(backoffKey, until);
    m_context.log.write(u"CONTAGEM em espera até "_s + until);
}

void IGCountsWorker::setState(State state)
{
    if (std::exchange(m_state, state) != state)
        emit changed();
}
