#pragma once

#include "Instagram/Actions/IGAction.h"

#include <QHash>
#include <QList>

/// The queued actions in order, one an account, each found by its username in constant time.
class ActionList {
public:
    const QList<IGActionItem>& all() const { return m_items; }

    std::optional<qsizetype> indexOf(const QString& username) const;
    const IGActionItem* find(const QString& username) const;

    /// False, and nothing changes, when the account already has an item.
    bool append(IGActionItem item);

    void setStarted(const QString& username, bool isStarted);
    void remove(const QString& username);

private:
    QList<IGActionItem> m_items;
    QHash<QString, qsizetype> m_indices;
};
