#pragma once

#include "Core/IGDailyLimit.h"

/// How much the lookup may still ask today, and how long it keeps quiet after the service asked it to slow down.
/// All of it is stored, so starting the application again gains nothing.
class LookupBudget {
public:
    LookupBudget(Settings& settings, const Clock& clock);

    int doneToday() const { return m_fetches.today(); }
    void countFetch() { m_fetches.add(); }

    /// The first three strikes of a day cool for 15, 30 and 60 minutes; the fourth spends the day.
    void strike();

    std::optional<Instant> coolingUntil() const;
    void endCooling();

    /// The start of the next day, once the limit is reached or the strikes have run out.
    std::optional<Instant> spentUntil() const;

private:
    Settings& m_settings;
    const Clock& m_clock;
    DayCounter m_fetches;
    DayCounter m_strikes;
};
