#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <optional>

namespace Bench {

void heading(const char* title);

/// Prints a figure, and beside it the most that it may be and whether it is met.
void report(const QString& what, double value, const char* unit, std::optional<double> atMost = {});

/// Wall time in milliseconds: the median of `runs`.
double millisecondsOf(const std::function<void()>& work, int runs = 1);

/// Lets the event loop run for a while of real time, as a user would wait.
void idle(std::chrono::milliseconds time);

/// Runs the event loop until `window` has drawn a frame begun after this call.
void drawn(QQuickWindow& window);

/// Measures, while it lives, the longest stretch for which the main thread did not return to its event loop.
class StallMeter {
public:
    StallMeter();
    ~StallMeter();

    double longestMilliseconds() const;

private:
    QElapsedTimer m_busySince;
    double m_longest = 0;
    std::array<QMetaObject::Connection, 2> m_connections;
};

} // namespace Bench
