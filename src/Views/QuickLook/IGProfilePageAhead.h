#pragma once

#include <QObject>

#include <memory>

class IGWeb;
class QQmlComponent;

/// Makes what the first profile browser needs before one is asked for, while the window waits for nothing: the web
/// session's engine, where the window has not started it, then the QML engine of its pages, then the page's compiled
/// QML. Otherwise the first person sheet does all that right after its click, one long stretch of the main thread.
/// Once started, it takes one step at each moment that the event loop would wait.
class IGProfilePageAhead : public QObject {
public:
    explicit IGProfilePageAhead(IGWeb& web, QObject* parent = nullptr);
    ~IGProfilePageAhead() override;

    /// Begins with the loop's next wait; again does nothing.
    void start();
    /// Whether every step has been taken.
    bool isDone() const;

private:
    void step();

    IGWeb& m_web;
    QMetaObject::Connection m_idle;
    bool m_stepDue = false;
    /// Held, so that the engine keeps the page compiled for the first browser that makes one.
    std::unique_ptr<QQmlComponent> m_page;
};
