#pragma once

#include <QPointer>
#include <QQuickItem>

class QKeyEvent;

/// Hears the keys pressed in the window of `item` before any item of it does, following the item from window to
/// window. What a key does is the subclass's: `keyPressed` answers whether it took the key.
class DSWindowKeys : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)

public:
    using QObject::QObject;

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);

signals:
    void itemChanged();

protected:
    virtual bool keyPressed(QQuickWindow& window, QKeyEvent& key) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
};
