#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>

/// Hears Tab and Shift+Tab before any control of the window of `item` does, so that a list can move the focus on into a
/// row that it has not made yet. `step` is called with whether the move goes forward; when it answers true the key is
/// taken, otherwise it goes on as usual.
class DSTabKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QJSValue step READ step WRITE setStep NOTIFY stepChanged)

public:
    using QObject::QObject;

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    QJSValue step() const { return m_step; }
    void setStep(const QJSValue& step);

signals:
    void itemChanged();
    void stepChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QJSValue m_step;
};
