#include "Instagram/Lookup/LookupPlan.h"

#include "Instagram/Lookup/StoredRecords.h"
#include "Instagram/People/IGProfileDirectory.h"

LookupPlan::LookupPlan(const IGProfileDirectory& directory)
    : m_directory(directory)
{
}

void LookupPlan::setOrder(QStringList order, StatusDue statusDue)
{
    m_order = std::move(order);
    m_statusDue = std::move(statusDue);
    m_failed.clear();
    m_deferred.clear();
}

void LookupPlan::recheck(const QString& username, Instant since)
{
    m_rechecks.insert(username, since);
}

void LookupPlan::retryFailed()
{
    m_deferred.unite(std::exchange(m_failed, {}));
}

LookupPlan::Work LookupPlan::work() const
{
    QStringList pending, neverSeen, deferred;
    int pendingCount = 0;
    const auto place = [&](const QString& username) {
        const Need need = needOf(username);
        if (need == Need::none)
            return;
        pendingCount += need == Need::pending;
        (m_deferred.contains(username) ? deferred : need == Need::pending ? pending : neverSeen).append(username);
    };

    StatusDue outsideOrder = m_rechecks;
    for (const QString& username : m_order) {
        outsideOrder.remove(username);
        place(username);
    }
    std::for_each(outsideOrder.keyBegin(), outsideOrder.keyEnd(), place);
    return {pending + neverSeen + deferred, pendingCount};
}

bool LookupPlan::isWantedOnScreen(const QString& username, bool details) const
{
    if (m_failed.contains(username) || isRenamed(m_directory.profile(username)))
        return false;
    return details ? m_directory.needsDetails(username) : m_directory.needsLookup(username);
}

LookupPlan::Need LookupPlan::needOf(const QString& username) const
{
    const IGProfile* stored = m_directory.profile(username);
    if (m_failed.contains(username) || isRenamed(stored))
        return Need::none;

    const auto isDueIn = [&](const StatusDue& due) {
        const auto since = due.constFind(username);
        return since != due.cend() && m_directory.needsStatus(username, *since);
    };
    const bool hasPhoto = stored && stored->picURL;
    if (isDueIn(m_statusDue) || isDueIn(m_rechecks) || (!hasPhoto && m_directory.needsLookup(username)))
        return Need::pending;
    return hasPhoto || isGone(stored) || (stored && stored->checkedAt) ? Need::none : Need::neverSeen;
}
