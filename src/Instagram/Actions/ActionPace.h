#pragma once

#include "Platform/Time.h"

class Clock;
class Random;
class Settings;

/// When the next profile may be opened. It is kept in the settings, so that a restart never shortens a gap.
class ActionPace {
public:
    ActionPace(Settings& settings, const Clock& clock, Random& random);

    Instant nextAt() const { return m_nextAt; }

    /// Draws the gap that follows this attempt, and starts it in case the attempt never ends.
    void beginAttempt();

    /// Lets the same gap run from now.
    void restartGap();

private:
    Settings& m_settings;
    const Clock& m_clock;
    Random& m_random;
    Instant m_nextAt;
    Duration m_gap{};
    int m_attemptsSinceLongPause = 0;
};
