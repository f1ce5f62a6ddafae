#pragma once

#include "Instagram/History/IGAccountList.h"
#include "Instagram/History/IGEvent.h"

#include <QHash>

/// Gathers since when each username is in one list, from that list's captures, oldest first.
class IGRelationStarts {
public:
    /// Lists come oldest first, so an account that was merged once can add nothing. Their entries come from one pool.
    void merge(const IGAccountList& list, Instant seen);

    /// Each username's start, the earliest among its earlier usernames' where it inherits an exact one.
    QHash<QString, IGSince> acrossRenames(const QHash<QString, QStringList>& aliases) const;

private:
    void merge(const IGAccount& account, Instant seen);

    /// By the pool's number of an account.
    std::vector<bool> m_isMerged;
    QHash<QString, IGSince> m_starts;
};
