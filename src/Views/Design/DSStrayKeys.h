#pragma once

#include "Views/Design/DSWindowKeys.h"

#include <QList>

/// Hands `item` the keys among `keys`, pressed without modifiers, that reach the window of `item` while nothing in it
/// has the keyboard's focus (or only an item around `item`, such as the window's content), so that the page a person
/// opened or clicked answers Home and End without having been given the focus. A control or field that has the focus
/// keeps its keys; a hidden item takes none.
class DSStrayKeys : public DSWindowKeys {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> keys READ keys WRITE setKeys NOTIFY keysChanged)

public:
    using DSWindowKeys::DSWindowKeys;

    QList<int> keys() const { return m_keys; }
    void setKeys(const QList<int>& keys);

signals:
    void keysChanged();

protected:
    bool keyPressed(QQuickWindow& window, QKeyEvent& key) override;

private:
    QList<int> m_keys;
};
