/*
 * Covers how tasks wait, stop and report: scopes that cancel coroutines, a worker thread that runs
 * jobs in order, and the system clock with its alarms. Most tests move a test clock by hand, so
 * they show exactly which instant ends a wait; those of SystemClock run in real time, sped up by a
 * factor.
 */
#include "Platform/SystemClock.h"
#include "Platform/Worker.h"
#include "support/TestHome.h"

#include <QSemaphore>

using Tasks = TestHome;

TEST_F(Tasks, CancellingUnwindsWaitingTasksAtOnceAndSparesLaterOnes)
{
    TaskScope scope;
    QStringList ended;
    const auto sleeper = [&](QString name) {
        // The captures are used again after the wait, so the scope has to keep this lambda alive
        // as long as its task.
        scope.start([&, name](std::stop_token stop) -> QCoro::Task<> {
            try {
                co_await clock.sleep(1min, stop);
                ended << name;
            } catch (const Cancelled&) {
                ended << name + u" cancelled"_s;
            }
        });
    };

    sleeper(u"first"_s);
    scope.cancel();
    // No event loop runs in between: cancel itself has resumed the task and let it unwind.
    EXPECT_THAT(ended, testing::ElementsAre("first cancelled"));
    EXPECT_FALSE(scope.isRunning());

    sleeper(u"second"_s);
    clock.advance(59s);
    EXPECT_TRUE(scope.isRunning());
    clock.advance(1s);
    EXPECT_THAT(ended, testing::ElementsAre("first cancelled", "second"));
}

TEST_F(Tasks, ATaskThatCancelsItselfEndsAtItsNextWait)
{
    TaskScope scope;
    int steps = 0;
    scope.start([&](std::stop_token stop) -> QCoro::Task<> {
        for (;; ++steps) {
            co_await clock.sleep(1s, stop);
            scope.cancel();
        }
    });
    clock.advance(1h);
    // The first sleep ends and the task cancels its own scope but keeps running, so steps becomes
    // 1. The second sleep then throws, which leaves the loop before another count.
    EXPECT_EQ(steps, 1);
}

TEST_F(Tasks, AWorkerKeepsOrderAndCarriesResultsAndErrorsBack)
{
    Worker worker;
    std::vector<int> order;
    for (int job = 0; job < 3; ++job)
        worker.post([&order, job] { order.push_back(job); });

    // This job is queued behind the three posts and reads the vector on the worker's thread, so it
    // needs no lock.
    EXPECT_EQ(clock.await(worker.run([&order] { return order; }, {})), (std::vector{0, 1, 2}));
    EXPECT_THROW(clock.await(worker.run([] { throw std::range_error("lost"); }, {})), std::range_error);
}

TEST_F(Tasks, AStopEndsTheWaitForAJobButNotTheJob)
{
    Worker worker;
    QSemaphore gate;
    std::atomic<bool> hasRun = false;
    std::stop_source source;
    auto task = worker.run([&] { gate.acquire(), hasRun = true; }, source.get_token());

    source.request_stop();
    EXPECT_THROW(clock.await(std::move(task)), Cancelled);
    // The gate must open before drain, which would otherwise wait for a job that cannot end.
    gate.release();
    worker.drain();
    EXPECT_TRUE(hasRun);
}

TEST_F(Tasks, AFastClockShortensSleepsButNotTimeouts)
{
    // At this factor an hour's sleep takes 3.6 ms, while the timeout still needs ten real minutes.
    SystemClock fast(1'000'000);
    const Instant start = fast.now();
    Alarm timeout(fast);
    timeout.startTimeout(10min, [] {});

    const auto sleep = fast.sleep(1h, {});
    ASSERT_TRUE(waitUntil([&] { return sleep.isReady(); }));
    EXPECT_GE(fast.now() - start, 59min);
    EXPECT_TRUE(timeout.isActive());
}

TEST_F(Tasks, AClockCanStartAtAnotherMoment)
{
    const Instant from = std::chrono::floor<Duration>(std::chrono::system_clock::now()) + 30 * Duration(24h);
    const SystemClock later(1'000, from);
    const Instant now = later.now();
    EXPECT_GE(now, from);
    // An hour on this clock is 3.6 s of real time, which leaves room for a slow machine.
    EXPECT_LT(now, from + 1h);
    EXPECT_GE(SystemClock(1, from).now(), from);
}

TEST_F(Tasks, AnAlarmThatOutlivesItsClockIsLetGoWithIt)
{
    // A view deleted after the application's services still holds its alarms; cancelling them must not reach the
    // clock that is gone.
    auto clock = std::make_unique<SystemClock>();
    Alarm late(*clock);
    Alarm early(*clock);
    late.start(1h, [] {});
    early.start(1min, [] {});
    clock.reset();
    EXPECT_FALSE(late.isActive());
    EXPECT_FALSE(early.isActive());
}
