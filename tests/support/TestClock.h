#pragma once

#include "Platform/Clock.h"

#include <atomic>

/// Reads a date such as "2026-03-01T12:00:00Z".
Instant at(std::string_view iso8601);

/// How long a test waits in real time for what it cannot hurry: a page, a process, the display. Far beyond what any of
/// them takes on a machine busy to its limit, so that only what never comes makes a test fail.
constexpr Duration realWaitLimit = 300s;

/// Runs the event loop, in real time, until `condition` holds. False when it still does not after `limit`.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Duration limit = realWaitLimit);

/// A clock that moves only when a test moves it.
class TestClock final : public Clock {
public:
    explicit TestClock(Instant start = at("2026-03-10T15:00:00Z"));

    Instant now() const override { return m_start + uptime(); }
    Duration uptime() const override { return m_elapsed; }

    /// Jumps ahead, ringing every alarm on the way at its time, time-outs included. Waits for no real work.
    void advance(Duration duration);

    /// Lets the application live until `condition` holds: real work (workers, exchanges under a time-out) is waited
    /// for, and waits on this clock are skipped. False when `horizon` passes on this clock first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Duration horizon = 72h);

    /// Lets the application live for `duration`.
    void runFor(Duration duration);

    /// How long until the next alarm rings, while nothing waits for the outside world; none otherwise.
    std::optional<Duration> nextIdleWait() const;

    /// Lets the application live until `task` has ended, and returns its result or throws its exception.
    template <typename T>
    T await(QCoro::Task<T> task)
    {
        if (!runUntil([&task] { return task.isReady(); }))
            throw std::runtime_error("the task did not end");
        return task.operator co_await().await_resume();
    }

private:
    bool isRealWorkUnderWay() const;

    Instant m_start;
    std::atomic<Duration> m_elapsed = 0ms;
};
