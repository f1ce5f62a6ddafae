/*
 * Times work, finds the stretches in which the main thread stays away from its event loop, and
 * prints the figures. `StallMeter` and `Watchdog` both listen to the event dispatcher's signals
 * and take the time between two of them as one stretch. The meter stays on the main thread, while
 * the watchdog shares atomics and a locked step name with a second thread that reports a freeze as
 * it happens. `FrameTable` gathers stretches by step and scale, reduces them to a median and
 * worsts, and can save them as the baseline for a later table.
 */
#include "Bench.h"

#include "support/TestClock.h"

#include "Platform/Literals.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QTextStream>

#include <atomic>
#include <set>

#include <cstdio>
#include <pthread.h>
#include <unistd.h>

namespace {

// A `QElapsedTimer` that was never started has no meaningful elapsed time, so it counts as 0.
double millisecondsSince(const QElapsedTimer& timer)
{
    return timer.isValid() ? double(timer.nsecsElapsed()) / 1e6 : 0;
}

} // namespace

void Bench::heading(const char* title)
{
    std::printf("\n%s\n", title);
}

void Bench::report(const QString& what, double value, const char* unit, std::optional<double> atMost)
{
    std::printf("  %s %10.2f %-3s", qPrintable(what.leftJustified(76)), value, unit);
    // Tests whether a bound was given, not its value: a bound of 0 is a real one, met only by 0 or
    // less. A value equal to the bound is met.
    if (atMost)
        std::printf("  at most %g %s  %s", *atMost, unit, value <= *atMost ? "met" : "MISSED");
    std::printf("\n");
    std::fflush(stdout);
}

// `runs` must be at least 1, since the median is read from the sorted times. Five runs give the
// third smallest; an even number gives the upper of the middle two, so four runs give the third.
double Bench::millisecondsOf(const std::function<void()>& work, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(millisecondsSince(timer));
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Has to be built on the main thread once the application exists, as `instance()` returns the
// dispatcher of the calling thread.
Bench::StallMeter::StallMeter()
{
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    // The stretch just ended is taken into `m_longest` before the timer restarts; the other way
    // round it would be lost.
    const auto lap = [this] { m_longest = longestMilliseconds(), m_busySince.start(); };
    // A wait counts as part of the stretch before it, so whoever measures keeps a short timer running (`waitUntil`
    // does): not every dispatcher says that it has woken before it delivers events.
    m_connections = {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, lap),
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, lap),
    };
    m_busySince.start();
}

// The connected lambdas hold `this`, so they must not outlive the meter.
Bench::StallMeter::~StallMeter()
{
    for (const auto& connection : m_connections)
        QObject::disconnect(connection);
}

// Includes the stretch still running: with 12 ms recorded and 30 ms since the last signal, the
// answer is 30.
double Bench::StallMeter::longestMilliseconds() const
{
    return std::max(m_longest, millisecondsSince(m_busySince));
}

// The condition never holds, so the wait lasts its full time, and running out is the expected end.
void Bench::idle(std::chrono::milliseconds time)
{
    (void)waitUntil([] { return false; }, time);
}

void Bench::drawn(QQuickWindow& window)
{
    // With a threaded render loop `frameSwapped` comes from the render thread. The direct
    // connection sets the flag there, which is why it is atomic.
    std::atomic<bool> swapped = false;
    const auto connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&swapped] { swapped = true; }, Qt::DirectConnection);
    window.update();
    if (!waitUntil([&swapped] { return swapped.load(); }, 10s))
        qFatal("no frame was drawn");
    // The lambda refers to the local `swapped`, so the connection has to go before this function
    // returns.
    QObject::disconnect(connection);
}

// The two maxima are taken apart and may come from different stretches: 40 wall and 5 own, joined
// with 20 and 18, give 40 and 18.
Bench::Stretch& Bench::Stretch::operator|=(const Stretch& other)
{
    wall = std::max(wall, other.wall);
    own = std::max(own, other.own);
    return *this;
}

// Must run on the main thread, because both `pthread_self` and the dispatcher's `instance` refer
// to the calling thread. The watching thread starts last, when all that it reads has been set.
Bench::Watchdog::Watchdog()
    : m_lastBeat(nowNanoseconds())
{
    // The main thread's own clock, which this thread reads too.
    if (pthread_getcpuclockid(pthread_self(), &m_mainClock) != 0)
        qFatal("the main thread's clock does not read");
    m_lastBeatOwn = ownNanoseconds();
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    m_connections = {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { beat(); }),
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { beat(); }),
    };
    m_thread = std::jthread([this](const std::stop_token& stop) { watch(stop); });
}

// `m_thread` is the last member and so is destroyed first. Its destructor joins the thread, which
// may have to finish its 10 ms sleep, while the lock and the step name still exist.
Bench::Watchdog::~Watchdog()
{
    for (const auto& connection : m_connections)
        QObject::disconnect(connection);
    m_thread.request_stop();
}

void Bench::Watchdog::begin(const QString& step)
{
    {
        const std::scoped_lock lock(m_stepLock);
        m_step = step;
    }
    // Drops all that came before: the stretch under way now counts from this call, in wall time
    // and in the thread's own time.
    m_longest = 0;
    m_longestOwn = 0;
    m_lastBeat = nowNanoseconds();
    m_lastBeatOwn = ownNanoseconds();
}

double Bench::Watchdog::longestMilliseconds() const
{
    return double(std::max(m_longest.load(), nowNanoseconds() - m_lastBeat.load())) / 1e6;
}

Bench::Stretch Bench::Watchdog::longest() const
{
    // The own time is the largest of any stretch, not that of the longest one, so the two figures
    // returned may belong to different stretches.
    const qint64 own = std::max(m_longestOwn.load(), ownNanoseconds() - m_lastBeatOwn.load());
    return {longestMilliseconds(), double(own) / 1e6};
}

// Reads processor time, which stands still while the main thread waits. Through the stored clock
// ID it is the main thread's time whichever thread calls.
qint64 Bench::Watchdog::ownNanoseconds() const
{
    timespec time{};
    clock_gettime(m_mainClock, &time);
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The steady clock does not jump when the system's time is set, so differences between beats stay
// true.
qint64 Bench::Watchdog::nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Bench::Watchdog::beat()
{
    const qint64 now = nowNanoseconds();
    // `exchange` stores the new beat and returns the old one in a single step, so the next stretch
    // begins exactly where this one ends.
    const qint64 stretch = now - m_lastBeat.exchange(now);
    qint64 longest = m_longest.load();
    // Raises the maximum only if the stretch is still longer. When the exchange fails, `longest`
    // is refreshed with the stored value and compared again.
    while (stretch > longest && !m_longest.compare_exchange_weak(longest, stretch)) {}
    const qint64 ownNow = ownNanoseconds();
    const qint64 own = ownNow - m_lastBeatOwn.exchange(ownNow);
    qint64 longestOwn = m_longestOwn.load();
    while (own > longestOwn && !m_longestOwn.compare_exchange_weak(longestOwn, own)) {}
}

void Bench::Watchdog::watch(const std::stop_token& stop)
{
    // Tells a long stretch at 1 s, 2 s, 4 s and so on, once each.
    qint64 told = 0;
    qint64 toldOf = 0;
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(10ms);
        // The beat is read before the clock. In the reverse order a beat falling in between could
        // make `busy` negative.
        const qint64 since = m_lastBeat.load();
        const qint64 busy = nowNanoseconds() - since;
        // A changed beat means a new stretch, so the thresholds start again at 1 s.
        if (since != toldOf)
            told = 0, toldOf = since;
        // Each threshold is double the last one told. A stretch of 2.5 s is told at 1 s and at 2
        // s, and ends before the one at 4 s.
        const qint64 next = told == 0 ? 1'000'000'000 : 2 * told;
        if (busy < next)
            continue;
        told = next;
        QString step;
        {
            // The name is copied under the lock and printed after it is released, so `begin` never
            // waits for the output.
            const std::scoped_lock lock(m_stepLock);
            step = m_step;
        }
        // Setting up is not a step.
        if (step.isEmpty())
            continue;
        std::fprintf(stderr, "  watchdog: the main thread has been busy for %.0f s in \"%s\"\n", double(next) / 1e9,
                     qPrintable(step));
    }
}

void Bench::FrameTable::add(const QString& step, int scale, Stretch stretch)
{
    // Keeps the steps in the order in which they were first added; the map of figures would sort
    // them by name.
    if (std::ranges::find(m_steps, step) == m_steps.end())
        m_steps.push_back(step);
    m_figures[{step, scale}].push_back(stretch);
    // As it goes, so that a run cut short still tells what it measured.
    std::fprintf(stderr, "  %-58s %7d %9.1f ms, of it its own %6.1f\n", qPrintable(step.left(58)), scale, stretch.wall,
                 stretch.own);
}

void Bench::FrameTable::noteLoad(int scale)
{
    m_loads[scale].push_back(loadAverage());
}

namespace {

// What the runs of one step at one scale come down to. `median` and `worst` are wall times.
struct Spread {
    double median = 0;
    double worst = 0;
    /// The most that the main thread ran in one stretch, over the runs.
    double ownWorst = 0;
};

// No runs give zeros. Wall times of 9, 12, 14 and 30 give a median of 14, the upper of the middle
// two, and a worst of 30.
Spread spreadOf(const std::vector<Bench::Stretch>& stretches)
{
    if (stretches.empty())
        return {};
    std::vector<double> values;
    double ownWorst = 0;
    for (const Bench::Stretch& stretch : stretches)
        values.push_back(stretch.wall), ownWorst = std::max(ownWorst, stretch.own);
    std::ranges::sort(values);
    return {values[values.size() / 2], values.back(), ownWorst};
}

// Both limits are inclusive: 16 is met, 20 is over the target, 33 still is, and anything beyond is
// missed.
const char* verdictOf(double worst)
{
    return worst <= Bench::FrameTable::targetMilliseconds   ? "met"
           : worst <= Bench::FrameTable::missedMilliseconds ? "over the target"
                                                            : "MISSED";
}

using Baseline = std::map<std::pair<QString, int>, Spread>;

Baseline readBaseline(const QString& path)
{
    Baseline baseline;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return baseline;
    while (!file.atEnd()) {
        // Drops the line break, with which `save` ends each line.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const QStringList fields = line.split(u'\t');
        // Older tables have no column for the main thread's own work.
        if (line.startsWith(u'#') || fields.size() < 4)
            continue;
        // A fifth field that is absent comes back empty from `value(4)` and reads as 0.
        baseline[{fields[0], fields[1].toInt()}] = {fields[2].toDouble(), fields[3].toDouble(),
                                                    fields.value(4).toDouble()};
    }
    return baseline;
}

} // namespace

void Bench::FrameTable::print(const QString& title, const QString& baseline) const
{
    // The scales of all steps together, in ascending order, make the columns. A step without
    // figures at one of them shows zeros there.
    std::set<int> scales;
    for (const auto& [key, values] : m_figures)
        scales.insert(key.second);
    const Baseline before = readBaseline(baseline);
    heading(qPrintable(title));
    std::printf("  %-58s", "main thread, its longest busy stretch (ms)");
    for (const int scale : scales)
        std::printf(" | %7d: median   worst    own", scale);
    if (scales.size() > 1)
        std::printf(" |  ratio");
    if (!before.empty())
        std::printf(" | before: worst at each");
    std::printf(" | target %g, missed beyond %g | own\n", targetMilliseconds, missedMilliseconds);
    for (const QString& step : m_steps) {
        std::printf("  %-58s", qPrintable(step.left(58)));
        double worst = 0;
        double ownWorst = 0;
        std::vector<double> medians;
        for (const int scale : scales) {
            const auto found = m_figures.find({step, scale});
            const Spread spread = found == m_figures.end() ? Spread{} : spreadOf(found->second);
            std::printf(" | %15.1f %7.1f %6.1f", spread.median, spread.worst, spread.ownWorst);
            worst = std::max(worst, spread.worst);
            ownWorst = std::max(ownWorst, spread.ownWorst);
            medians.push_back(spread.median);
        }
        // Follows from the ascending scales: the last median belongs to the largest, the first to
        // the smallest. Medians of 8 and 12 ms give 1.50; a first median of 0 gives 0 instead of a
        // division by it.
        if (scales.size() > 1)
            std::printf(" | %6.2f", medians.front() > 0 ? medians.back() / medians.front() : 0.0);
        if (!before.empty()) {
            std::printf(" |");
            for (const int scale : scales) {
                const auto found = before.find({step, scale});
                if (found == before.end())
                    std::printf(" %7s", "—");
                else
                    std::printf(" %7.1f", found->second.worst);
            }
            std::printf("      ");
        }
        // The verdicts judge the worst over all scales, once by wall time and once by the main
        // thread's own time.
        std::printf(" | %-26s | %s\n", verdictOf(worst), verdictOf(ownWorst));
    }
    for (const auto& [scale, loads] : m_loads) {
        std::printf("  load while at %d:", scale);
        for (const double load : loads)
            std::printf(" %.1f", load);
        std::printf("\n");
    }
    std::fflush(stdout);
}

bool Bench::FrameTable::save(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "# step\tscale\tmedian ms\tworst ms\town worst ms\n";
    for (const QString& step : m_steps) {
        for (const auto& [key, values] : m_figures) {
            if (key.first != step)
                continue;
            const Spread spread = spreadOf(values);
            // These columns are what `readBaseline` splits at tabs, so a step's name must hold no
            // tab or line break and must not begin with `#`. The times are kept to a tenth of a
            // millisecond.
            out << step << '\t' << key.second << '\t' << QString::number(spread.median, 'f', 1) << '\t'
                << QString::number(spread.worst, 'f', 1) << '\t' << QString::number(spread.ownWorst, 'f', 1) << '\n';
        }
    }
    return true;
}

double Bench::loadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The first field is the average over one minute. Files under /proc report a size of 0, so the
    // content is read in one go rather than until `atEnd`.
    return file.readAll().split(' ').value(0).toDouble();
}

double Bench::fileBackedMegabytes()
{
    QFile file(u"/proc/self/status"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("RssFile:"))
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double Bench::residentMegabytes()
{
    QFile file(u"/proc/self/statm"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The second field counts resident pages. With pages of 4,096 bytes, 25,600 of them are 100
    // MB.
    const double pages = file.readAll().split(' ').value(1).toDouble();
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
