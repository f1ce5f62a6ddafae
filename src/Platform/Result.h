#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

/// The value of an outcome that has none.
struct Nothing {};

/// Marks a value as the error of a `Result`: `return Failure(text);`.
template <typename E>
struct Failure {
    explicit Failure(E reason)
        : error(std::move(reason))
    {
    }

    E error;
};

/// A value or the reason why there is none. `Result<>` carries no value; `return {};` is its success.
template <typename T = Nothing, typename E = QString>
class [[nodiscard]] Result {
public:
    Result() = default;

    template <typename U = T, typename = std::enable_if_t<std::is_convertible_v<U, T>>>
    Result(U&& value)
        : m_state(std::in_place_index<0>, std::forward<U>(value))
    {
    }

    template <typename F>
    Result(Failure<F> failure)
        : m_state(std::in_place_index<1>, std::move(failure.error))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& operator*() { return std::get<0>(m_state); }
    const T& operator*() const { return std::get<0>(m_state); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const E& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};
