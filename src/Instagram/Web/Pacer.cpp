#include "Instagram/Web/Pacer.h"

#include "Platform/Clock.h"
#include "Platform/Random.h"

Pacer::Pacer(Clock& clock, Random& random, Pace pace)
    : m_clock(clock)
    , m_random(random)
    , m_pace(pace)
{
}

void Pacer::reset()
{
    m_lastRequestAt.reset();
    m_requestCount = 0;
}

QCoro::Task<> Pacer::throttle(std::stop_token stop, OnLongPause onLongPause)
{
    throwIfCancelled(stop);
    const Duration wait = drawWait(onLongPause);
    if (wait > 0ms)
        co_await m_clock.sleep(wait, stop);
    book();
}

Duration Pacer::drawWait(const OnLongPause& onLongPause)
{
    if (!m_lastRequestAt)
        return 0ms;
    const Duration elapsed = m_clock.uptime() - *m_lastRequestAt;
    const Duration restOfGap = std::max(m_random.between(m_pace.gap.low, m_pace.gap.high) - elapsed, 0ms);
    if (m_requestCount % std::max(m_pace.longPauseEvery, 1) != 0)
        return restOfGap;

    const Duration pause = m_random.between(m_pace.longPause.low, m_pace.longPause.high);
    if (onLongPause)
        onLongPause(pause);
    return std::max(restOfGap, pause);
}

void Pacer::book()
{
    m_lastRequestAt = m_clock.uptime();
    ++m_requestCount;
}

QCoro::Task<> Pacer::sleep(WaitRange range, std::stop_token stop)
{
    return m_clock.sleep(m_random.between(range.low, range.high), std::move(stop));
}
