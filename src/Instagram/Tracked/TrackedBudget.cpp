/*
 * Counts today's requests in memory and mirrors the count in the settings beside the day it
 * belongs to, so a count from another day is never taken up.
 */
#include "Instagram/Tracked/TrackedBudget.h"

#include "Platform/Settings.h"

TrackedBudget::TrackedBudget(Settings& settings, const Clock& clock, std::function<void()> onChange)
    : m_settings(settings)
    , m_day(settings, clock, countKey, dayKey)
    , m_onChange(std::move(onChange))
{
}

void TrackedBudget::loadDailyCount()
{
    if (m_settings.value(dayKey) == m_day.day())
        set(m_settings.value(countKey).toInt());
}

void TrackedBudget::rollDay()
{
    const QString today = m_day.day();
    if (m_settings.value(dayKey) == today)
        return;
    set(0);
    m_settings.setValues({{dayKey.toString(), today}, {countKey.toString(), 0}});
}

void TrackedBudget::countRequest()
{
    // Rolling comes first, so that the first request of a new day counts as 1.
    rollDay();
    set(m_requestsToday + 1);
    m_settings.setValue(countKey, m_requestsToday);
}

void TrackedBudget::set(int count)
{
    if (count == m_requestsToday)
        return;
    // Stored before the call, so that a listener reads the new count.
    m_requestsToday = count;
    if (m_onChange)
        m_onChange();
}
