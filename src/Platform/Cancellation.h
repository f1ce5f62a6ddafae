#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <stop_token>

/// Thrown out of a wait whose stop token was triggered.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

inline void throwIfCancelled(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw Cancelled();
}

/// Starts coroutines and ends them, at the latest when it is destroyed.
///
/// Cancelling is synchronous: when `cancel()` returns, every waiting task has been unwound by `Cancelled`. So a scope
/// declared as an object's last member lets its tasks use the other members safely.
class TaskScope {
public:
    using Body = std::function<QCoro::Task<>(std::stop_token)>;

    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope();

    /// Runs `body` up to its first wait. The function and its captures live as long as the task.
    void start(Body body);

    /// Ends the tasks started so far. Later ones are not affected.
    void cancel();

    /// Whether a task that was not cancelled is still under way.
    bool isRunning() const;

private:
    struct Generation {
        std::stop_source source;
        int running = 0;
    };

    static QCoro::Task<> run(Body body, std::shared_ptr<Generation> generation);

    std::shared_ptr<Generation> m_current = std::make_shared<Generation>();
};
