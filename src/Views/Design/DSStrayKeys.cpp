#include "Views/Design/DSStrayKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

void DSStrayKeys::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &DSStrayKeys::watch);
    watch(m_item ? m_item->window() : nullptr);
    emit itemChanged();
}

void DSStrayKeys::setKeys(const QList<int>& keys)
{
    if (m_keys == keys)
        return;
    m_keys = keys;
    emit keysChanged();
}

void DSStrayKeys::watch(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool DSStrayKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress || !m_item || !m_item->isVisible()
        || !m_item->isEnabled())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!m_keys.contains(key->key()) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The window's own content, or a scope around the item, holds the focus when nothing else does; a key sent there
    // would pass the item by on its way up.
    const QQuickItem* focused = m_window->activeFocusItem();
    if (focused && !focused->isAncestorOf(m_item))
        return false;
    key->setAccepted(false);
    QCoreApplication::sendEvent(m_item, key);
    return key->isAccepted();
}
