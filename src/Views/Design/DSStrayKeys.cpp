#include "Views/Design/DSStrayKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

void DSStrayKeys::setKeys(const QList<int>& keys)
{
    if (m_keys == keys)
        return;
    m_keys = keys;
    emit keysChanged();
}

bool DSStrayKeys::keyPressed(QQuickWindow& window, QKeyEvent& key)
{
    QQuickItem* page = item();
    if (!page->isVisible() || !page->isEnabled() || !m_keys.contains(key.key())
        || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The window's own content, or a scope around the item, holds the focus when nothing else does; a key sent there
    // would pass the item by on its way up.
    const QQuickItem* focused = window.activeFocusItem();
    if (focused && !focused->isAncestorOf(page))
        return false;
    key.setAccepted(false);
    QCoreApplication::sendEvent(page, &key);
    return key.isAccepted();
}
