/*
 * Keeps one start date for each username while captures are merged, and then lets renamed accounts
 * inherit from their earlier names. Pool ids mark the entries already seen, so a long history
 * costs little more than a bit test for each repeated account.
 */
#include "Instagram/History/IGRelationStarts.h"

void IGRelationStarts::merge(const IGAccountList& list, Instant seen)
{
    for (const IGAccountList::Entry* entry : list.entries()) {
        // Growth is by at least half, to avoid a resize for every new id: with size 100, id 100
        // gives 150.
        if (entry->id >= m_isMerged.size())
            m_isMerged.resize(std::max(size_t(entry->id) + 1, m_isMerged.size() * 3 / 2));
        if (m_isMerged[entry->id])
            continue;
        m_isMerged[entry->id] = true;
        merge(entry->account, seen);
    }
}

QHash<QString, IGSince> IGRelationStarts::acrossRenames(const QHash<QString, QStringList>& aliases) const
{
    QHash<QString, IGSince> starts = m_starts;
    for (const auto [username, earlierNames] : aliases.asKeyValueRange()) {
        // A username that was never in this list gets no start from its earlier names.
        if (!m_starts.contains(username))
            continue;
        IGSince& since = starts[username];
        for (const QString& earlier : earlierNames) {
            // Candidates come from m_starts and not from the copy being changed, so the order of
            // the aliases does not matter. An unknown earlier name falls back to the current value
            // and changes nothing.
            if (const IGSince candidate = m_starts.value(earlier, since); candidate.date < since.date)
                since = candidate;
        }
    }
    return starts;
}

void IGRelationStarts::merge(const IGAccount& account, Instant seen)
{
    // An account without its own date counts from the capture it was seen in, which is inexact. An
    // exact date replaces an inexact one even if it is later, and an exact one only if it is
    // earlier.
    const IGSince candidate{account.since.value_or(seen), account.since.has_value()};
    const auto held = m_starts.find(account.username);
    if (held == m_starts.end())
        m_starts.insert(account.username, candidate);
    else if (candidate.exact && (!held->exact || candidate.date < held->date))
        *held = candidate;
}
