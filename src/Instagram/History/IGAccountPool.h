#pragma once

#include "Instagram/History/IGSnapshot.h"

#include <QHash>
#include <QMutex>

/// Holds each distinct account of a history once, however many snapshots list it, and numbers the accounts and the
/// usernames from zero, so that comparing lists needs no text. Any thread may use it. Its lists outlive it.
class IGAccountPool {
public:
    /// An equal list made of this pool's entries. It costs nothing when the list is one already.
    IGAccountList intern(const IGAccountList& list);
    IGSnapshot intern(IGSnapshot snapshot);

    /// Every `id` and every `nameId` given out so far is below these.
    size_t accountCount() const;
    size_t nameCount() const;

private:
    const IGAccountList::Entry* entryFor(const IGAccount& account);

    mutable QMutex m_mutex;
    const std::shared_ptr<IGAccountList::Storage> m_storage = std::make_shared<IGAccountList::Storage>();
    QHash<IGAccount, const IGAccountList::Entry*> m_entries;
    QHash<QString, quint32> m_nameIds;
};
