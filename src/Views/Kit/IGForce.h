#pragma once

#include "Views/Base/ViewModel.h"

/// A deep press ends with the release of the button, which arrives as an ordinary click on whatever lies under the
/// pointer, often the very view that the press has just opened. After a deep press fires, the first click that asks
/// here within `tapWindow` is swallowed; every control whose click could be that release asks before it acts.
class IGForce : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr Duration tapWindow = 1200ms;

    /// QML makes the one instance through this, which gives it the services. (QML prefers a default constructor to
    /// a factory, so there is none.)
    static IGForce* create(QQmlEngine* engine, QJSEngine*);

    /// True when a deep press fired less than `tapWindow` ago and no click has been swallowed since: the caller then
    /// ignores its click. Only one click is swallowed for each deep press.
    Q_INVOKABLE bool consumeTap();

    /// A deep press fired now.
    void fired();

private:
    struct Once {};
    explicit IGForce(Once) {}

    std::optional<Instant> m_swallowUntil;
};
