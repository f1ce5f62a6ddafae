#pragma once

#include "Views/Base/ViewModel.h"

#include <QPointer>

class QQuickItem;

/// The deep-press targets under the pointer, and the rule of which one a deep press fires: the one entered last, or
/// the innermost of those that the pointer entered together. The click that the end of a deep press delivers is
/// swallowed once, by the first control that asks `consumeTap()`.
///
/// A target is any object with a `fire()` method; `IGForceTouch` is the one that views attach.
class IGForce : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// How long after a deep press its releasing click may come.
    static constexpr Duration tapWindow = 1200ms;

    static IGForce* create(QQmlEngine* engine, QJSEngine*);

    /// The stage of a press: not pressed, an ordinary press, a deep press.
    enum Stage { Released = 0, Pressed = 1, Deep = 2 };

    /// The pointer entered or left `target`, whose item is its `parent`. An entry right after a scroll counts as
    /// leaving, so that rows that slid under a resting pointer do not become targets.
    Q_INVOKABLE void hover(QObject* target, bool inside);

    /// `target` is a target now, the last one unless it contains one that is already.
    void enter(QObject* target);
    /// Forgets `target`, which the pointer left or which went off screen.
    Q_INVOKABLE void leave(QObject* target);

    /// A change of the press, told before the window handles it. The first deep stage of a press fires the last
    /// target, if there is one, and opens the window in which the releasing click is swallowed; the window closes
    /// once the release has been handled. The press must be released before it fires again.
    void pressure(Stage stage);

    /// Whether the click being handled is the one that ends a deep press. True at most once for each deep press, and
    /// only within `tapWindow` of it; the caller then does nothing.
    Q_INVOKABLE bool consumeTap();

    /// A deep press fired now: the window of its releasing click opens.
    void fired();

    /// The targets in the order that a deep press looks at them, the one it fires last.
    QList<QObject*> targets() const;

private:
    Use<Clock> m_clock{this};
    Use<IGScroll> m_scroll{this};

    struct Once {};
    explicit IGForce(Once) {}

    static QQuickItem* itemOf(QObject* target);

    QList<QPointer<QObject>> m_stack;
    bool m_fired = false;
    std::optional<Duration> m_suppressUntil;
};
