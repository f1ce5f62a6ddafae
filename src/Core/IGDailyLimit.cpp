/*
 * Reads and writes adjustable daily limits, and keeps a per-day count as two settings, a number
 * and the UTC date it belongs to.
 */
#include "Core/IGDailyLimit.h"

#include "Core/Language.h"
#include "Platform/Clock.h"
#include "Platform/Settings.h"

const IGDailyLimit IGDailyLimit::trackedReads{u"igTrackedDailyLimit", 100, 1500, 100, 400, 200};
const IGDailyLimit IGDailyLimit::profileLookups{u"igProfileFetchLimit", 25, 500, 25, 200, 100};
const IGDailyLimit IGDailyLimit::actions{u"igActionLimit", 10, 150, 10, 60, 20};

int IGDailyLimit::read(const Settings& settings) const
{
    // Clamped in 64 bits before the cast, so a huge value can't wrap. For trackedReads, 50 reads
    // as 100, 9000 as 1500 and 0 as 400.
    const qint64 stored = settings.value(key).toInteger();
    return stored > 0 ? int(std::clamp<qint64>(stored, minimum, maximum)) : defaultValue;
}

void IGDailyLimit::write(Settings& settings, int value) const
{
    settings.setValue(key, std::clamp(value, minimum, maximum));
}

QString IGDailyLimit::guidance() const
{
    return localized(u"Default %1 · Suggested range %2–%1", u"Padrão %1 · Faixa sugerida %2–%1")
        .arg(defaultValue)
        .arg(minimum);
}

DayCounter::DayCounter(Settings& settings, const Clock& clock, QStringView countKey, QStringView dayKey)
    : m_settings(settings)
    , m_clock(clock)
    , m_countKey(countKey.toString())
    , m_dayKey(dayKey.toString())
{
}

int DayCounter::today() const
{
    // A count stored under another date reads as zero, so nothing has to reset it at midnight.
    return m_settings.value(m_dayKey) == day() ? std::max(m_settings.value(m_countKey).toInt(), 0) : 0;
}

void DayCounter::add(int amount)
{
    // Both are written together, so an old count never passes for today's.
    m_settings.setValues({{m_countKey, today() + amount}, {m_dayKey, day()}});
}

QString DayCounter::day() const
{
    return toIso8601(m_clock.now()).section(u'T', 0, 0);
}

Instant DayCounter::startOfNextDay() const
{
    return std::chrono::floor<std::chrono::days>(m_clock.now()) + 24h;
}
