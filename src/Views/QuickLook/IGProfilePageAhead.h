#pragma once

#include <QObject>

#include <functional>
#include <memory>

class IGWeb;
class QQmlComponent;

/// Makes what the first profile browser needs before one is asked for, while the window waits for nothing: the web
/// session's engine, then the QML engine of its pages, then the page's compiled QML. Otherwise the first person sheet
/// does all that right after its click, one long stretch of the main thread. One step at each moment that the event
/// loop would wait, and none before `ready` says so, so that the window's start is not made longer.
class IGProfilePageAhead : public QObject {
public:
    IGProfilePageAhead(IGWeb& web, std::function<bool()> ready, QObject* parent = nullptr);
    ~IGProfilePageAhead() override;

    /// Whether every step has been taken.
    bool isDone() const;

private:
    void step();

    IGWeb& m_web;
    std::function<bool()> m_ready;
    QMetaObject::Connection m_idle;
    bool m_stepDue = false;
    /// Held, so that the engine keeps the page compiled for the first browser that makes one.
    std::unique_ptr<QQmlComponent> m_page;
};
