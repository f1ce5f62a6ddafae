/*
 * Keeps one event filter on the window that the item is in, so that `keyPressed` gets the key
 * presses first. Both `setItem` and the item's `windowChanged` lead to `watch`, which takes the
 * filter off the old window before it puts it on the new one.
 */
#include "Views/Design/DSWindowKeys.h"

#include <QKeyEvent>
#include <QQuickWindow>

void DSWindowKeys::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    // Otherwise the old item would still move the filter when it changes window.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &DSWindowKeys::watch);
    watch(m_item ? m_item->window() : nullptr);
    emit itemChanged();
}

void DSWindowKeys::watch(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool DSWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A false lets the event go on to the window; a true from `keyPressed` ends it here.
    if (watched != m_window || event->type() != QEvent::KeyPress || !m_item)
        return false;
    return keyPressed(*m_window, *static_cast<QKeyEvent*>(event));
}
