#pragma once

#include "Instagram/History/IGAccount.h"

#include <QList>

/// Compares reads of a tracked account's list, and merges a complete read into the stored baseline.
///
/// An account is known by its id when the list gave one, otherwise by "@" and its username, so that a rename is no
/// change and a handle made of digits is never taken for an id.
namespace IGTrackedDiff {

struct Changes {
    /// Both by username.
    QList<IGAccount> added;
    QList<IGAccount> removed;
};

struct Reconciled {
    /// By username, except for a first read, which is kept as it came.
    QList<IGAccount> baseline;
    QList<IGAccount> added;
    QList<IGAccount> removed;
    /// How many complete reads the baseline now holds.
    int reads = 0;
};

QString key(const IGAccount& account);

Changes diff(const QList<IGAccount>& old, const QList<IGAccount>& current);

/// Reports what appeared only once `reads` has reached `matureAfter`, and what vanished only when `confirm`, a second
/// read, lacks it too. Until then a read only widens the baseline.
Reconciled reconcile(const std::optional<QList<IGAccount>>& baseline, int reads, const QList<IGAccount>& current,
                     const std::optional<QList<IGAccount>>& confirm, int matureAfter);

/// Stable, by plain comparison of the usernames.
void sortByUsername(QList<IGAccount>& accounts);

} // namespace IGTrackedDiff
