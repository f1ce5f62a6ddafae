/*
 * Lets tests move time by hand while the real event loop keeps turning. `advance` steps from alarm
 * to alarm, whereas `runUntil` alternates: it waits in real time until work outside the clock is
 * done, then jumps to the next alarm. Jumping earlier could ring time-outs on work that is still
 * going well.
 */
#include "support/TestClock.h"

#include "Platform/Worker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <string>

namespace {

void processEvents()
{
    QCoreApplication::processEvents();
    // `processEvents` leaves deferred deletions alone when no event loop is running, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Instant at(std::string_view iso8601)
{
    return fromIso8601(iso8601).value();
}

bool waitUntil(const std::function<bool()>& condition, Duration limit)
{
    const QDeadlineTimer deadline(limit);
    QTimer poll;
    // Wakes the wait below, which without events would sleep past the deadline or miss a condition
    // that changed silently.
    poll.start(2ms);
    for (processEvents(); !condition(); processEvents()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

TestClock::TestClock(Instant start)
    : m_start(start)
{
}

void TestClock::advance(Duration duration)
{
    const Duration end = uptime() + duration;
    // Asked anew after each ring, since an alarm may set another: advancing from 0 s to 5 s with
    // one at 3 s that sets one for 6 s rings once and ends at 5 s.
    for (auto next = nextDeadline(); next && *next <= end; next = nextDeadline()) {
        m_elapsed = std::max(*next, uptime());
        ringNextDue();
    }
    m_elapsed = end;
}

bool TestClock::runUntil(const std::function<bool()>& condition, Duration horizon)
{
    const Duration end = uptime() + horizon;
    while (true) {
        if (!waitUntil([&] { return condition() || !isRealWorkUnderWay(); })) {
            throw std::runtime_error("real work did not end: " + std::to_string(Worker::busyJobs())
                                     + " worker jobs under way, " + (hasTimeouts() ? "an" : "no")
                                     + " exchange with the outside world under a time-out");
        }
        // What has just ended may have posted the start of more.
        processEvents();
        if (condition())
            return true;
        if (isRealWorkUnderWay())
            continue;

        const auto next = nextDeadline();
        // An overdue alarm rings now instead of turning the clock back. One beyond the horizon, or
        // none, moves the clock to `end`, where the last look at the condition decides.
        m_elapsed = std::clamp(next.value_or(end), uptime(), end);
        if (!ringNextDue())
            return condition();
    }
}

void TestClock::runFor(Duration duration)
{
    (void)runUntil([] { return false; }, duration);
}

std::optional<Duration> TestClock::nextIdleWait() const
{
    const auto next = nextDeadline();
    if (!next || isRealWorkUnderWay())
        return std::nullopt;
    return *next - uptime();
}

bool TestClock::isRealWorkUnderWay() const
{
    return hasTimeouts() || Worker::isAnyBusy();
}
