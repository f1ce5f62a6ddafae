/*
 * Keeps an ordered list and a hash from username to position, which must change together.
 * Usernames match exactly, including case.
 */
#include "Instagram/Actions/ActionList.h"

std::optional<qsizetype> ActionList::indexOf(const QString& username) const
{
    const auto found = m_indices.constFind(username);
    return found == m_indices.cend() ? std::nullopt : std::optional(*found);
}

const IGActionItem* ActionList::find(const QString& username) const
{
    const auto index = indexOf(username);
    // The pointer leads into the list, so it must not be kept across `append` or `remove`.
    return index ? &m_items[*index] : nullptr;
}

bool ActionList::append(IGActionItem item)
{
    if (m_indices.contains(item.username))
        return false;
    // Done before the move below, which may empty `item.username`. The size before appending is
    // the new item's position.
    m_indices.insert(item.username, m_items.size());
    m_items.append(std::move(item));
    return true;
}

void ActionList::setStarted(const QString& username, bool isStarted)
{
    if (const auto index = indexOf(username))
        m_items[*index].mcpStarted = isStarted;
}

void ActionList::remove(const QString& username)
{
    const auto removed = indexOf(username);
    if (!removed)
        return;
    m_indices.remove(username);
    m_items.removeAt(*removed);
    // Later items have moved up by one: after position 1 of three is removed, index 2 becomes 1.
    // This pass makes removal linear in the queue's length.
    for (qsizetype& index : m_indices) {
        if (index > *removed)
            --index;
    }
}
