/*
 * Stamps each scroll with wall-clock time and uptime, and measures pauses by uptime alone.
 */
#include "Core/IGScroll.h"

#include "Platform/Clock.h"

IGScroll::IGScroll(Clock& clock)
    : m_clock(clock)
{
}

void IGScroll::noteScroll()
{
    // Asked before the new stamps, which end the quiet.
    if (isQuietFor(gesturePause))
        emit gestureBegan();
    m_lastScrollAt = m_clock.now();
    m_lastScrollUptime = m_clock.uptime();
}

bool IGScroll::isQuietFor(Duration duration) const
{
    return !m_lastScrollUptime || m_clock.uptime() - *m_lastScrollUptime >= duration;
}
