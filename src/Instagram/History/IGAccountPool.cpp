#include "Instagram/History/IGAccountPool.h"

IGAccountList IGAccountPool::intern(const IGAccountList& list)
{
    if (list.isEmpty() || list.m_data->storage == m_storage)
        return list;

    std::vector<const IGAccountList::Entry*> entries;
    entries.reserve(size_t(list.size()));
    const QMutexLocker lock(&m_mutex);
    for (const IGAccount& account : list)
        entries.push_back(entryFor(account));
    return IGAccountList::over(m_storage, std::move(entries));
}

IGSnapshot IGAccountPool::intern(IGSnapshot snapshot)
{
    snapshot.followers = intern(snapshot.followers);
    snapshot.following = intern(snapshot.following);
    return snapshot;
}

size_t IGAccountPool::accountCount() const
{
    const QMutexLocker lock(&m_mutex);
    return m_storage->size();
}

size_t IGAccountPool::nameCount() const
{
    const QMutexLocker lock(&m_mutex);
    return size_t(m_nameIds.size());
}

const IGAccountList::Entry* IGAccountPool::entryFor(const IGAccount& account)
{
    const IGAccountList::Entry*& entry = m_entries[account];
    if (!entry) {
        const quint32 nameId = m_nameIds.value(account.username, quint32(m_nameIds.size()));
        m_nameIds.insert(account.username, nameId);
        entry = &m_storage->emplace_back(IGAccountList::Entry{account, quint32(m_storage->size()), nameId});
    }
    return entry;
}
