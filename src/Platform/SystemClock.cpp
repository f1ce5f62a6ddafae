/*
 * Derives a clock that can run fast or start at another moment from the system's time and the time
 * since boot, and rings alarms with one single-shot timer. Each timeout either rings what is due
 * or sets the timer again for the nearest deadline.
 */
#include "Platform/SystemClock.h"

#include <ctime>

using namespace std::chrono;

namespace {

// Qt's timers stand still during suspend, so a long wait is checked again this often.
constexpr Duration longestTimer = 15s;

Duration timeSinceBoot()
{
#ifdef CLOCK_BOOTTIME
    // Unlike the monotonic clock, this one also counts the time spent in suspend.
    constexpr clockid_t source = CLOCK_BOOTTIME;
#else
    constexpr clockid_t source = CLOCK_MONOTONIC;
#endif
    timespec time{};
    clock_gettime(source, &time);
    return floor<Duration>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec));
}

} // namespace

SystemClock::SystemClock(int speed, std::optional<Instant> from)
    : m_speed(std::max(speed, 1))
    , m_start(timeSinceBoot())
    , m_offset(from ? *from - floor<Duration>(system_clock::now()) : Duration())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([this] {
        if (!ringNextDue())
            alarmsChanged();
    });
}

Instant SystemClock::now() const
{
    // At speed 3, ten real seconds bring 10 s from the system clock and 10 × 2 s from the uptime:
    // 30 s.
    return floor<Duration>(system_clock::now()) + m_offset + realUptime() * (m_speed - 1);
}

Duration SystemClock::uptime() const
{
    return realUptime() * m_speed;
}

Duration SystemClock::realUptime() const
{
    return timeSinceBoot() - m_start;
}

void SystemClock::alarmsChanged()
{
    // Rounded up so as not to wake early: 10 ms left at speed 4 waits (10 + 3) / 4 = 3 ms, whereas
    // 2 ms would cover just 8.
    if (const auto deadline = nextDeadline())
        m_timer.start(std::clamp((*deadline - uptime() + Duration(m_speed - 1)) / m_speed, 0ms, longestTimer));
    else
        m_timer.stop();
}
