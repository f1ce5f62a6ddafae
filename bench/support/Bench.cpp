#include "Bench.h"

#include "support/TestClock.h"

#include <QAbstractEventDispatcher>

#include <atomic>

#include <cstdio>

namespace {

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
    if (atMost)
        std::printf("  at most %g %s  %s", *atMost, unit, value <= *atMost ? "met" : "MISSED");
    std::printf("\n");
    std::fflush(stdout);
}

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

Bench::StallMeter::StallMeter()
{
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    const auto lap = [this] { m_longest = longestMilliseconds(), m_busySince.start(); };
    // A wait counts as part of the stretch before it, so whoever measures keeps a short timer running (`waitUntil`
    // does): not every dispatcher says that it has woken before it delivers events.
    m_connections = {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, lap),
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, lap),
    };
    m_busySince.start();
}

Bench::StallMeter::~StallMeter()
{
    for (const auto& connection : m_connections)
        QObject::disconnect(connection);
}

double Bench::StallMeter::longestMilliseconds() const
{
    return std::max(m_longest, millisecondsSince(m_busySince));
}

void Bench::idle(std::chrono::milliseconds time)
{
    (void)waitUntil([] { return false; }, time);
}

void Bench::drawn(QQuickWindow& window)
{
    std::atomic<bool> swapped = false;
    const auto connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&swapped] { swapped = true; }, Qt::DirectConnection);
    window.update();
    if (!waitUntil([&swapped] { return swapped.load(); }, 10s))
        qFatal("no frame was drawn");
    QObject::disconnect(connection);
}
