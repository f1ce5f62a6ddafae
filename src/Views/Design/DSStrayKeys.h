#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

/// Hands `item` the keys among `keys`, pressed without modifiers, that reach the window of `item` while nothing in it
/// has the keyboard's focus (or only an item around `item`, such as the window's content), so that the page a person
/// opened or clicked answers Home and End without having been given the focus. A control or field that has the focus
/// keeps its keys; a hidden item takes none.
class DSStrayKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QList<int> keys READ keys WRITE setKeys NOTIFY keysChanged)

public:
    using QObject::QObject;

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    QList<int> keys() const { return m_keys; }
    void setKeys(const QList<int>& keys);

signals:
    void itemChanged();
    void keysChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QList<int> m_keys;
};
