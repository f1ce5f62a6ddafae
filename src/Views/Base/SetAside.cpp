/*
 * Climbs from an item through its visual parents to the nearest held mark, and signals only a
 * mark's real changes.
 */
#include "Views/Base/SetAside.h"

#include <QQuickItem>

SetAside* SetAside::holding(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        // `false` looks without creating, so the climb attaches no marks.
        auto* mark = static_cast<SetAside*>(qmlAttachedPropertiesObject<SetAside>(item, false));
        if (mark && mark->m_held)
            return mark;
    }
    return nullptr;
}

void SetAside::setHeld(bool held)
{
    if (m_held == held)
        return;
    m_held = held;
    emit heldChanged();
}
