#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Time.h"

#include <map>

class Alarm;

/// The source of time and of waiting. Everything but `now()` is for the main thread only.
class Clock {
public:
    /// An alarm may outlive its clock, in an object that is deleted late; it then has nothing left to cancel.
    virtual ~Clock();

    virtual Instant now() const = 0;

    /// Time since an arbitrary start. It counts through suspend and ignores changes of the wall clock.
    virtual Duration uptime() const = 0;

    /// Both throw `Cancelled` as soon as `stop` is requested.
    QCoro::Task<> sleep(Duration duration, std::stop_token stop);
    QCoro::Task<> sleepUntil(Instant instant, std::stop_token stop);

protected:
    std::optional<Duration> nextDeadline() const;

    /// Rings the earliest alarm if it is due.
    bool ringNextDue();

    /// Whether something waits for the outside world under a time-out.
    bool hasTimeouts() const;

    virtual void alarmsChanged() {}

    /// How long a time-out of `realTime` is on this clock.
    virtual Duration timeoutLength(Duration realTime) const { return realTime; }

private:
    friend class Alarm;
    using Alarms = std::multimap<Duration, Alarm*>;

    Alarms m_alarms;
};

/// Calls a function once, later. Starting it again replaces the earlier call; destroying it cancels the call.
class Alarm {
public:
    explicit Alarm(Clock& clock);
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm();

    void start(Duration delay, std::function<void()> action);

    /// For the limit on a real exchange, such as a page load. A clock that runs fast does not shorten it, and the test
    /// clock does not skip ahead while one is set.
    void startTimeout(Duration limit, std::function<void()> action);

    void stop();
    bool isActive() const { return m_entry.has_value(); }

private:
    friend class Clock;

    Clock& m_clock;
    std::optional<Clock::Alarms::iterator> m_entry;
    std::function<void()> m_action;
    bool m_isTimeout = false;
};
