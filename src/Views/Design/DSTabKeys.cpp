#include "Views/Design/DSTabKeys.h"

#include <QKeyEvent>
#include <QQuickWindow>

void DSTabKeys::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &DSTabKeys::watch);
    watch(m_item ? m_item->window() : nullptr);
    emit itemChanged();
}

void DSTabKeys::setStep(const QJSValue& step)
{
    m_step = step;
    emit stepChanged();
}

void DSTabKeys::watch(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool DSTabKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress || !m_item || !m_step.isCallable())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (!m_window->activeFocusItem())
        return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    return m_step.call({forward}).toBool();
}
