#pragma once

#include "Platform/Time.h"

class Clock;
class Settings;

/// An adjustable limit on what an engine may do in a day.
struct IGDailyLimit {
    QStringView key;
    int minimum;
    int maximum;
    int step;
    int defaultValue;
    int lighter;

    /// A value that is missing or not above zero reads as the default; any other is clamped, as it is when written.
    int read(const Settings& settings) const;
    void write(Settings& settings, int value) const;

    QString guidance() const;

    static const IGDailyLimit trackedReads;
    static const IGDailyLimit profileLookups;
    static const IGDailyLimit actions;
};

/// Counts what an engine did today. The day is the UTC date, and the count is stored, so a restart does not reset it.
class DayCounter {
public:
    DayCounter(Settings& settings, const Clock& clock, QStringView countKey, QStringView dayKey);

    int today() const;
    void add(int amount = 1);

    /// "2026-03-01"
    QString day() const;
    Instant startOfNextDay() const;

private:
    Settings& m_settings;
    const Clock& m_clock;
    QString m_countKey;
    QString m_dayKey;
};
