/*
 * Runs each task under a generation, which is a shared stop source and running count; cancelling
 * swaps in a fresh one, so isRunning() no longer counts the old tasks.
 */
#include "Platform/Cancellation.h"

TaskScope::~TaskScope()
{
    // The generation stays stopped, so a task that starts another while unwinding starts nothing.
    m_current->source.request_stop();
}

void TaskScope::start(Body body)
{
    if (!m_current->source.stop_requested())
        run(std::move(body), m_current);
}

void TaskScope::cancel()
{
    // Swaps first, because request_stop() runs unwinding code that may call start(), whose task
    // then belongs to the new generation.
    if (!m_current->source.stop_requested())
        std::exchange(m_current, std::make_shared<Generation>())->source.request_stop();
}

bool TaskScope::isRunning() const
{
    return m_current->running > 0;
}

QCoro::Task<> TaskScope::run(Body body, std::shared_ptr<Generation> generation)
{
    ++generation->running;
    try {
        co_await body(generation->source.get_token());
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        qCritical("A task ended with an unhandled error: %s", error.what());
    }
    --generation->running;
}
