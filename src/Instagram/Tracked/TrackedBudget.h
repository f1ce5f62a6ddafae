#pragma once

#include "Core/IGDailyLimit.h"

/// Today's requests of the tracked reads against their daily limit. The day is the UTC date.
class TrackedBudget {
public:
    static constexpr QStringView countKey = u"igTrackedCount";
    static constexpr QStringView dayKey = u"igTrackedDay";

    /// `onChange` is told of every change of `requestsToday`.
    TrackedBudget(Settings& settings, const Clock& clock, std::function<void()> onChange);

    int requestsToday() const { return m_requestsToday; }

    /// Takes up the stored count when it is today's.
    void loadDailyCount();

    /// Starts a new count when the stored day is not today.
    void rollDay();

    /// One answer more.
    void countRequest();

    int limit() const { return IGDailyLimit::trackedReads.read(m_settings); }
    bool isSpent() const { return m_requestsToday >= limit(); }

private:
    void set(int count);

    Settings& m_settings;
    DayCounter m_day;
    std::function<void()> m_onChange;
    int m_requestsToday = 0;
};
