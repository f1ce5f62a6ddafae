#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QString>

#include <atomic>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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

/// A stretch for which the main thread did not return to its event loop: how long it lasted, and how much of that the
/// main thread itself ran. The rest it waited, for the render thread to take a frame or for a core on a busy machine.
struct Stretch {
    double wall = 0;
    double own = 0;

    /// The longer of each.
    Stretch& operator|=(const Stretch& other);
};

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

/// Watches the main thread from a thread of its own: the longest stretch for which the main thread did not return to
/// its event loop since `begin`. A stretch that goes on for a second or more is told while it lasts, with the step
/// it belongs to, so that a freeze shows itself even when it never ends. As with `StallMeter`, whoever measures keeps
/// a short timer running.
class Watchdog {
public:
    Watchdog();
    ~Watchdog();

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Starts timing `step`.
    void begin(const QString& step);
    /// The longest stretch since `begin`, the one under way included.
    double longestMilliseconds() const;
    /// That, and the longest that the main thread ran in any one stretch, in milliseconds.
    Stretch longest() const;

private:
    static qint64 nowNanoseconds();
    qint64 ownNanoseconds() const;
    void beat();
    void watch(const std::stop_token& stop);

    std::atomic<qint64> m_lastBeat;
    std::atomic<qint64> m_longest = 0;
    clockid_t m_mainClock;
    std::atomic<qint64> m_lastBeatOwn;
    std::atomic<qint64> m_longestOwn = 0;
    mutable std::mutex m_stepLock;
    QString m_step;
    std::array<QMetaObject::Connection, 2> m_connections;
    std::jthread m_thread;
};

/// The busiest stretch of each step, over several runs and at several scales, printed as one table: the median and
/// the worst of the runs at each scale, the ratio of the medians between the largest scale and the smallest, and
/// whether the worst fits a frame. Beside each worst stands the most that the main thread itself ran in one stretch of
/// that step: on a machine that draws slowly or is busy, the rest is waiting. A table saved by an earlier run stands
/// beside it.
class FrameTable {
public:
    /// What a step may take: the target, and the line beyond which it counts as missed.
    static constexpr double targetMilliseconds = 16;
    static constexpr double missedMilliseconds = 33;

    void add(const QString& step, int scale, Stretch stretch);
    /// The machine's load average over the last minute, noted at `scale`.
    void noteLoad(int scale);

    /// Prints the table. `baseline` is a file that `save` wrote, shown beside; a missing file shows nothing.
    void print(const QString& title, const QString& baseline = {}) const;
    /// Keeps each step's worst at each scale, for a later run to compare with.
    bool save(const QString& path) const;

private:
    std::vector<QString> m_steps;
    std::map<std::pair<QString, int>, std::vector<Stretch>> m_figures;
    std::map<int, std::vector<double>> m_loads;
};

/// The machine's load average over the last minute.
double loadAverage();

/// The memory that the process holds, in MB.
double residentMegabytes();
/// Of that, the pages read in from libraries and other files, which the system may drop and read again, in MB.
double fileBackedMegabytes();

} // namespace Bench
