#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Result.h"

#include <list>
#include <optional>

/// An outcome that arrives later: the bridge from a callback or a signal to a coroutine. Copies share one state.
/// For the main thread only.
template <typename T = Nothing>
class Completion {
public:
    /// Resumes everyone who waits, before it returns. Only the first outcome counts.
    void resolve(T value = {}) const
    {
        const std::shared_ptr<State> state = m_state;
        if (state->value)
            return;
        state->value.emplace(std::move(value));
        while (!state->waiting.empty()) {
            const std::coroutine_handle<> next = state->waiting.front();
            state->waiting.pop_front();
            next.resume();
        }
    }

    bool isResolved() const { return m_state->value.has_value(); }

    /// Throws `Cancelled` as soon as `stop` is requested.
    QCoro::Task<T> wait(std::stop_token stop) const { return waitFor(m_state, std::move(stop)); }

private:
    struct State {
        std::optional<T> value;
        std::list<std::coroutine_handle<>> waiting;
    };

    // Holds references only, because GCC 12 awaits a copy of it.
    struct Suspension {
        State& state;
        std::coroutine_handle<>& handle;

        bool await_ready() const noexcept { return state.value.has_value(); }
        void await_suspend(std::coroutine_handle<> coroutine) { state.waiting.push_back(handle = coroutine); }
        void await_resume() const noexcept {}

        void interrupt() const
        {
            if (state.waiting.remove(handle) > 0)
                handle.resume();
        }
    };

    static QCoro::Task<T> waitFor(std::shared_ptr<State> state, std::stop_token stop)
    {
        throwIfCancelled(stop);
        {
            std::coroutine_handle<> handle;
            Suspension suspension{*state, handle};
            const std::stop_callback onStop(stop, std::bind_front(&Suspension::interrupt, suspension));
            co_await suspension;
        }
        throwIfCancelled(stop);
        co_return std::as_const(*state->value); // QCoro would move from it, and leave the other waiters nothing.
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
