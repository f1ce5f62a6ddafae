/*
 * Keeps waiting alarms sorted by their deadline in uptime. Alarm::start() and stop() add and
 * remove the entry and report it through alarmsChanged(); ringNextDue() takes out at most one due
 * alarm and runs it. sleep() waits for such an alarm through a Completion.
 */
#include "Platform/Clock.h"

#include "Platform/Completion.h"

QCoro::Task<> Clock::sleep(Duration duration, std::stop_token stop)
{
    const Completion<> elapsed;
    Alarm alarm(*this);
    alarm.start(duration, [elapsed] { elapsed.resolve(); });
    co_await elapsed.wait(stop);
}

QCoro::Task<> Clock::sleepUntil(Instant instant, std::stop_token stop)
{
    return sleep(instant - now(), std::move(stop));
}

std::optional<Duration> Clock::nextDeadline() const
{
    return m_alarms.empty() ? std::nullopt : std::optional(m_alarms.begin()->first);
}

Clock::~Clock()
{
    for (const auto& [deadline, alarm] : m_alarms) {
        // With m_entry cleared, a later Alarm::stop() returns before it touches the destroyed
        // clock.
        alarm->m_entry.reset();
        alarm->m_action = nullptr;
    }
}

bool Clock::ringNextDue()
{
    if (m_alarms.empty() || m_alarms.begin()->first > uptime())
        return false;
    Alarm* alarm = m_alarms.begin()->second;
    const auto action = std::move(alarm->m_action); // The action may restart or destroy its alarm.
    // Comes before the action, so that an alarm restarted by its own action keeps its new entry.
    alarm->stop();
    action();
    return true;
}

bool Clock::hasTimeouts() const
{
    return std::ranges::any_of(m_alarms, [](const auto& entry) { return entry.second->m_isTimeout; });
}

Alarm::Alarm(Clock& clock)
    : m_clock(clock)
{
}

Alarm::~Alarm()
{
    stop();
}

void Alarm::start(Duration delay, std::function<void()> action)
{
    stop();
    m_action = std::move(action);
    m_isTimeout = false;
    // A negative delay counts as zero, so sleepUntil() an instant 5 s ago is due at once.
    m_entry = m_clock.m_alarms.emplace(m_clock.uptime() + std::max(delay, 0ms), this);
    m_clock.alarmsChanged();
}

void Alarm::startTimeout(Duration limit, std::function<void()> action)
{
    start(m_clock.timeoutLength(limit), std::move(action));
    // Set after start(), which clears the flag.
    m_isTimeout = true;
}

void Alarm::stop()
{
    if (!m_entry)
        return;
    m_clock.m_alarms.erase(*m_entry);
    m_entry.reset();
    m_action = nullptr;
    m_clock.alarmsChanged();
}
