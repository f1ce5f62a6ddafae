// When a tracked read starts: one at a time, requested ones first, never while something holds the reads back.

#include "Instagram/Tracked/IGTrackedSync.h"

#include "Instagram/Journal/IGMCPJournal.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"

#include <QTimer>

namespace {

/// A rest that lasts longer than it ever can was dated by a clock that has since been set back: it holds nothing,
/// rather than every read until the clock catches up.
bool holds(const std::optional<Instant>& until, Instant now, Duration longest)
{
    return until && *until > now && *until - now <= longest;
}

} // namespace

void IGTrackedSync::kick()
{
    const Instant now = m_context.clock.now();
    if (m_isReading || m_isPaused || m_accounts.isEmpty() || !isLoaded())
        return;
    if (holds(m_nextStart, now, longestSpacing))
        return;
    if (m_automatic && ownDownloadRunning())
        return; // The downloader kicks when it ends.
    if (holds(m_coolDownUntil, now, coolDown))
        return;
    if (m_automatic)
        m_budget.rollDay();
    if (m_budget.isSpent())
        return;
    if (const std::optional<QString> id = chooseNext())
        startRead(*id);
}

std::optional<QString> IGTrackedSync::chooseNext() const
{
    const Instant now = m_context.clock.now();
    for (const QString& id : m_forced) {
        const IGTrackedAccount* candidate = account(id);
        if (!candidate)
            continue;
        // An assistant's request for an account whose last read failed waits an hour after that attempt.
        const bool isWaiting =
            mcpCheck(id) && candidate->lastError && candidate->lastAttempt && now - *candidate->lastAttempt < 1h;
        if (!isWaiting)
            return id;
    }
    if (!m_automatic || !m_automaticReads)
        return std::nullopt;

    const IGTrackedAccount* earliest = nullptr;
    std::optional<Instant> earliestDate;
    for (const IGTrackedAccount& candidate : m_accounts) {
        const std::optional<Instant> due = dueDate(candidate);
        if (due && *due <= now && (!earliestDate || *due < *earliestDate)) {
            earliest = &candidate;
            earliestDate = due;
        }
    }
    return earliest ? std::optional(earliest->id) : std::nullopt;
}

std::optional<Instant> IGTrackedSync::dueDate(const IGTrackedAccount& account) const
{
    const std::optional<Instant> due = account.automaticCheckDate(m_intervalHours);
    if (!due)
        return due;
    // A last read or attempt dated a little ahead of the clock (one set back since) is waited out; one further
    // ahead than the interval cannot be right, and rather than wait until the clock catches up the account is due.
    const Instant now = m_context.clock.now();
    const Duration interval = std::max<Duration>(account.automaticIntervalHours.value_or(m_intervalHours) * 1h, 1h);
    return *due - now > 2 * interval ? now : *due;
}

void IGTrackedSync::startRead(const QString& id)
{
    m_forced.removeAll(id);
    m_runningID = id;
    m_isReading = true;
    emit stateChanged();
    m_read.start([this, id](std::stop_token stop) -> QCoro::Task<> {
        co_await check(id, stop);
        endRead();
    });
}

void IGTrackedSync::endRead()
{
    m_isReading = false;
    m_runningID.reset();
    m_status.clear();
    m_progressTotal.reset();
    emit stateChanged();
    emit progressChanged();

    if (!m_automatic) {
        // Not from inside the read's own ending, which may be under way in a caller that is still changing things.
        QTimer::singleShot(0, this, &IGTrackedSync::kick);
        return;
    }
    const Duration delay = m_context.random.between(Duration(30s), longestSpacing);
    m_nextStart = m_context.clock.now() + delay;
    m_spacing.start([this, delay](std::stop_token stop) -> QCoro::Task<> {
        co_await m_context.clock.sleep(delay, stop);
        kick();
    });
}

void IGTrackedSync::cancelCurrent()
{
    // The read unwinds at once: its page request is aborted and its waits end.
    m_read.cancel();
}

void IGTrackedSync::checkNow(const QString& id)
{
    const qsizetype index = indexOf(id);
    if (index < 0 || m_runningID == id)
        return;
    IGTrackedAccount changed = m_accounts[index];
    changed.lastError.reset();
    replaceAccount(changed);
    // A failed write is ignored: the change stays in memory and reaches the file with the next successful save.
    (void)m_folder.save(changed);
    if (!m_forced.contains(id)) {
        m_forced.prepend(id);
        emit stateChanged();
    }
    kick();
}

void IGTrackedSync::queueFirst(const QString& id)
{
    if (!m_forced.contains(id)) {
        m_forced.prepend(id);
        emit stateChanged();
    }
}

void IGTrackedSync::setAutomaticInterval(const QString& id, std::optional<int> hours)
{
    if (const IGTrackedAccount* stored = account(id)) {
        IGTrackedAccount changed = *stored;
        changed.automaticIntervalHours = hours;
        replaceAccount(changed);
        // A failed write is ignored: the change stays in memory and reaches the file with the next successful save.
        (void)m_folder.save(changed);
    }
    kick();
}
