/*
 * Hands jobs to a thread pool and counts each one from the moment it is posted until its last
 * closure is gone, in one tally shared by all workers.
 */
#include "Platform/Worker.h"

#include <atomic>

namespace {

std::atomic<int> busyCount = 0;

/// Counts as work under way for as long as a copy of it lives.
std::shared_ptr<void> markBusy()
{
    ++busyCount;
    // The deleter runs even for a null pointer, once, when the last copy goes.
    return {nullptr, [](void*) { --busyCount; }};
}

} // namespace

Worker::Worker(int threads)
{
    m_pool.setMaxThreadCount(threads);
}

Worker::~Worker()
{
    drain();
}

void Worker::post(std::function<void()> job)
{
    m_pool.start([job = std::move(job), busy = markBusy()] { job(); });
}

void Worker::postAndReport(std::function<void()> job, Completion<> done)
{
    m_pool.start([this, job = std::move(job), done, busy = markBusy()]() mutable {
        // Emptying `job` first destroys its captures on the worker thread, before the main thread
        // is told.
        std::exchange(job, nullptr)();
        QMetaObject::invokeMethod(
            &m_mainThread, [done, busy] { done.resolve(); }, Qt::QueuedConnection);
    });
}

void Worker::drain()
{
    m_pool.waitForDone();
}

bool Worker::isAnyBusy()
{
    return busyCount > 0;
}

int Worker::busyJobs()
{
    return busyCount;
}
