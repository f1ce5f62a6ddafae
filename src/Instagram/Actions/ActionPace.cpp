/*
 * Works out when the next attempt may start and keeps that time, with a count of attempts, in the
 * settings. It does not wait itself; callers compare `nextAt` with the clock.
 */
#include "Instagram/Actions/ActionPace.h"

#include "Platform/Clock.h"
#include "Platform/Random.h"
#include "Platform/Settings.h"

namespace {

constexpr QStringView nextAtKey = u"igActionNextAt";
constexpr QStringView sinceLongPauseKey = u"igActionsSinceLongPause";
constexpr int longPauseEvery = 10;

} // namespace

// A missing or unreadable time becomes the earliest instant, which holds nothing back, and a
// negative count becomes 0.
ActionPace::ActionPace(Settings& settings, const Clock& clock, Random& random)
    : m_settings(settings)
    , m_clock(clock)
    , m_random(random)
    , m_nextAt(fromIso8601(settings.value(nextAtKey).toString().toStdString()).value_or(Instant::min()))
    , m_attemptsSinceLongPause(std::max(settings.value(sinceLongPauseKey).toInt(), 0))
{
    // A clock set back must not hold the queue for longer than one long pause.
    m_nextAt = std::min(m_nextAt, clock.now() + 240s);
}

void ActionPace::beginAttempt()
{
    // Every tenth attempt gets the long gap: the count reaches 10 and starts again from 0. No gap
    // drawn here exceeds the 240 s that the constructor allows a stored time, so a longer range
    // needs a higher cap there.
    const bool isLong = ++m_attemptsSinceLongPause >= longPauseEvery;
    if (isLong)
        m_attemptsSinceLongPause = 0;
    m_gap = isLong ? m_random.between(120s, 240s) : m_random.between(25s, 45s);
    restartGap();
}

void ActionPace::restartGap()
{
    // Needs an earlier `beginAttempt`, since the gap is not stored and is zero until then.
    // Rounding up to a whole second never shortens it.
    m_nextAt = std::chrono::ceil<std::chrono::seconds>(m_clock.now() + m_gap);
    m_settings.setValues(
        {{nextAtKey.toString(), toIso8601(m_nextAt)}, {sinceLongPauseKey.toString(), m_attemptsSinceLongPause}});
}
