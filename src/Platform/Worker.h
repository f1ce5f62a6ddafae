#pragma once

#include "Platform/Completion.h"

#include <QObject>
#include <QThreadPool>

/// Runs jobs off the main thread; with one thread, in the order in which they were given.
/// Destroying it waits for the jobs still queued.
class Worker {
public:
    explicit Worker(int threads = 1);
    ~Worker();

    void post(std::function<void()> job);

    /// Runs `job` and resumes on the main thread with its result or its exception. A stop ends the wait, not the job,
    /// so the job must own whatever it uses.
    template <typename Job, typename R = std::invoke_result_t<Job>>
    QCoro::Task<R> run(Job job, std::stop_token stop)
    {
        const auto outcome = std::make_shared<Outcome<R>>();
        const Completion<> done;
        postAndReport([outcome, job = std::move(job)]() mutable { outcome->capture(job); }, done);
        return collect(outcome, done, std::move(stop));
    }

    /// Blocks until every job given so far has run.
    void drain();

    /// Whether any worker has a job, or a result on its way back. The test clock holds still meanwhile.
    static bool isAnyBusy();
    /// How many jobs, and results on their way back, are under way in all workers.
    static int busyJobs();

private:
    template <typename R>
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<R>, Nothing, R>> value;
        std::exception_ptr error;

        void capture(auto& job)
        try {
            if constexpr (std::is_void_v<R>)
                job();
            else
                value.emplace(job());
        } catch (...) {
            error = std::current_exception();
        }
    };

    template <typename R>
    static QCoro::Task<R> collect(std::shared_ptr<Outcome<R>> outcome, Completion<> done, std::stop_token stop)
    {
        co_await done.wait(stop);
        if (outcome->error)
            std::rethrow_exception(outcome->error);
        if constexpr (!std::is_void_v<R>)
            co_return std::move(*outcome->value);
    }

    void postAndReport(std::function<void()> job, Completion<> done);

    QObject m_mainThread;
    QThreadPool m_pool;
};
