#pragma once

#include "Platform/Time.h"

#include <QObject>

class Clock;

/// Knows when the user last scrolled, so that hover effects and redraws can hold back while lists move.
class IGScroll : public QObject {
    Q_OBJECT

public:
    /// Wheel events closer together than this are one gesture, and a hover that begins sooner after one is ignored.
    static constexpr Duration gesturePause = 250ms;

    explicit IGScroll(Clock& clock);

    /// To be called for every wheel event that the application receives.
    void noteScroll();

    /// The distant past until the first scroll.
    Instant lastScrollAt() const { return m_lastScrollAt; }

    /// Whether nothing was scrolled for at least `duration`. A change of the wall clock does not affect it.
    bool isQuietFor(Duration duration = gesturePause) const;

signals:
    /// The first wheel event after a pause.
    void gestureBegan();

private:
    Clock& m_clock;
    Instant m_lastScrollAt;
    std::optional<Duration> m_lastScrollUptime;
};
