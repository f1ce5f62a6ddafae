#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Time.h"

class Clock;
class Random;

/// A wait of random length, both ends included.
struct WaitRange {
    Duration low;
    Duration high;
};

struct Pace {
    /// Between two requests, counted from the first one's release.
    WaitRange gap;
    WaitRange longPause;
    /// The long pause comes after every so many requests, in place of the gap when it is longer.
    int longPauseEvery = 1;
};

/// Spaces requests out so that the service sees a person's pace.
class Pacer {
public:
    /// Is told the length of a long pause as it begins.
    using OnLongPause = std::function<void(Duration)>;

    Pacer(Clock& clock, Random& random, Pace pace);

    void setPace(Pace pace) { m_pace = pace; }

    /// Forgets the requests so far, so that the next one goes at once.
    void reset();

    /// Waits until the next request may go, and books it. A cancelled wait books nothing.
    QCoro::Task<> throttle(std::stop_token stop, OnLongPause onLongPause = {});

    /// The two halves of `throttle`, for an engine that shows the wait or checks something after it.
    Duration drawWait(const OnLongPause& onLongPause = {});
    void book();

    QCoro::Task<> sleep(WaitRange range, std::stop_token stop);

    int requestCount() const { return m_requestCount; }

private:
    Clock& m_clock;
    Random& m_random;
    Pace m_pace;
    /// On the clock's uptime, so that setting the date cannot shorten a gap.
    std::optional<Duration> m_lastRequestAt;
    int m_requestCount = 0;
};
