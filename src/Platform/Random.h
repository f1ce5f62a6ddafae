#pragma once

#include "Platform/Time.h"

#include <QRandomGenerator>

/// The randomness behind pacing and jitter. Not for secrets.
class Random {
public:
    Random() = default;
    explicit Random(quint32 seed)
        : m_generator(seed)
    {
    }

    /// Both ends included.
    int between(int low, int high) { return m_generator.bounded(low, high + 1); }
    Duration between(Duration low, Duration high)
    {
        return Duration(m_generator.bounded(qint64(low.count()), qint64(high.count()) + 1));
    }

private:
    QRandomGenerator m_generator = QRandomGenerator::securelySeeded();
};
