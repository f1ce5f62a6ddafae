#pragma once

#include "Platform/Clock.h"

#include <QTimer>

/// Real time. With a `speed` above 1 it runs that many times as fast from the moment of its creation, and with `from`
/// it shows that moment at its creation instead of the present.
class SystemClock final : public Clock {
public:
    explicit SystemClock(int speed = 1, std::optional<Instant> from = std::nullopt);

    Instant now() const override;
    Duration uptime() const override;

private:
    void alarmsChanged() override;
    Duration timeoutLength(Duration realTime) const override { return realTime * m_speed; }
    Duration realUptime() const;

    int m_speed;
    Duration m_start;
    Duration m_offset;
    QTimer m_timer;
};
