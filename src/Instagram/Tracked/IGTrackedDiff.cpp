/*
 * Finds which accounts entered or left a list by comparing sets of keys, and folds each new read
 * into the stored baseline. reconcile builds on diff, but holds changes back until the baseline is
 * mature and, for removals, until a second read agrees.
 */
#include "Instagram/Tracked/IGTrackedDiff.h"

#include <QSet>

namespace IGTrackedDiff {

namespace {

QSet<QString> keysOf(const QList<IGAccount>& accounts)
{
    QSet<QString> keys;
    keys.reserve(accounts.size());
    for (const IGAccount& account : accounts)
        keys.insert(key(account));
    return keys;
}

QList<IGAccount> missingFrom(const QList<IGAccount>& accounts, const QSet<QString>& keys)
{
    QList<IGAccount> missing;
    for (const IGAccount& account : accounts) {
        if (!keys.contains(key(account)))
            missing.append(account);
    }
    return missing;
}

} // namespace

QString key(const IGAccount& account)
{
    return account.pk ? *account.pk : u'@' + account.username;
}

void sortByUsername(QList<IGAccount>& accounts)
{
    std::ranges::stable_sort(accounts, {}, &IGAccount::username);
}

Changes diff(const QList<IGAccount>& old, const QList<IGAccount>& current)
{
    Changes changes{missingFrom(current, keysOf(old)), missingFrom(old, keysOf(current))};
    sortByUsername(changes.added);
    sortByUsername(changes.removed);
    return changes;
}

Reconciled reconcile(const std::optional<QList<IGAccount>>& baseline, int reads, const QList<IGAccount>& current,
                     const std::optional<QList<IGAccount>>& confirm, int matureAfter)
{
    // The first read becomes the baseline and reports nothing; otherwise every account in it would
    // count as new.
    if (!baseline || reads < 1)
        return {current, {}, {}, 1};

    const bool isMature = reads >= matureAfter;
    Changes changes = diff(*baseline, current);
    QList<IGAccount> removed;
    // An account missing from one read may still be there. With baseline A and B, current A and
    // confirm A and B, B is not reported and stays in the baseline. Without a confirming read,
    // nothing is removed.
    if (isMature && confirm)
        removed = missingFrom(changes.removed, keysOf(*confirm));
    const QSet<QString> gone = keysOf(removed);

    // The account as last read wins, so a renamed one keeps its place under its new name.
    QList<IGAccount> merged;
    QHash<QString, qsizetype> positions;
    merged.reserve(std::max(baseline->size(), current.size()));
    const auto put = [&merged, &positions](const IGAccount& account) {
        const QString accountKey = key(account);
        if (const auto found = positions.constFind(accountKey); found != positions.cend()) {
            merged[*found] = account;
            return;
        }
        positions.insert(accountKey, merged.size());
        merged.append(account);
    };
    // The baseline goes in first so that the current read can overwrite its entries.
    for (const IGAccount& account : *baseline) {
        if (!gone.contains(key(account)))
            put(account);
    }
    for (const IGAccount& account : current)
        put(account);
    sortByUsername(merged);

    // Additions seen before maturity are dropped from the report but are already merged, so later
    // reads do not report them as new either.
    return {std::move(merged), isMature ? std::move(changes.added) : QList<IGAccount>(), std::move(removed), reads + 1};
}

} // namespace IGTrackedDiff
