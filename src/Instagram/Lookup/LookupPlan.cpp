#include "Instagram/Lookup/LookupPlan.h"

#include "Instagram/Lookup/StoredRecords.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Platform/Memory.h"

namespace {

/// Up to this many names are gone through at once.
constexpr qsizetype mostPlannedAtOnce = 5000;

} // namespace

LookupPlan::LookupPlan(const IGProfileDirectory& directory)
    : m_directory(directory)
{
}

void LookupPlan::setOrder(QStringList order, StatusDue statusDue)
{
    // The order before holds everyone in the history, and freeing it takes longer than a frame.
    Memory::freeAside(std::pair(std::exchange(m_inputs.order, std::move(order)),
                                std::exchange(m_inputs.statusDue, std::move(statusDue))));
    m_inputs.failed.clear();
    m_inputs.deferred.clear();
}

void LookupPlan::recheck(const QString& username, Instant since)
{
    m_inputs.rechecks.insert(username, since);
}

void LookupPlan::retryFailed()
{
    m_inputs.deferred.unite(std::exchange(m_inputs.failed, {}));
}

QCoro::Task<LookupPlan::Work> LookupPlan::work(std::stop_token stop)
{
    if (m_inputs.order.size() + m_inputs.rechecks.size() <= mostPlannedAtOnce)
        co_return workOf(m_inputs, m_directory.profiles());
    const auto plan = [inputs = m_inputs, profiles = m_directory.profiles()] { return workOf(inputs, profiles); };
    co_return co_await m_worker.run(plan, stop);
}

LookupPlan::Work LookupPlan::workOf(const Inputs& inputs, const IGProfileTable& profiles)
{
    QStringList pending, neverSeen, deferred;
    int pendingCount = 0;
    const auto place = [&](const QString& username) {
        const Need need = needOf(inputs, profiles, username);
        if (need == Need::none)
            return;
        pendingCount += need == Need::pending;
        (inputs.deferred.contains(username) ? deferred : need == Need::pending ? pending : neverSeen).append(username);
    };

    StatusDue outsideOrder = inputs.rechecks;
    for (const QString& username : inputs.order) {
        outsideOrder.remove(username);
        place(username);
    }
    std::for_each(outsideOrder.keyBegin(), outsideOrder.keyEnd(), place);
    Work work{.usernames = pending + neverSeen + deferred, .members = {}, .pendingCount = pendingCount};
    work.members = {work.usernames.cbegin(), work.usernames.cend()};
    return work;
}

bool LookupPlan::isWantedOnScreen(const QString& username, bool details) const
{
    if (m_inputs.failed.contains(username) || isRenamed(m_directory.profile(username)))
        return false;
    return details ? m_directory.needsDetails(username) : m_directory.needsLookup(username);
}

bool LookupPlan::isWantedInBackground(const QString& username) const
{
    return needOf(m_inputs, m_directory.profiles(), username) != Need::none;
}

LookupPlan::Need LookupPlan::needOf(const Inputs& inputs, const IGProfileTable& profiles, const QString& username)
{
    const IGProfile* stored = profiles.find(username);
    if (inputs.failed.contains(username) || isRenamed(stored))
        return Need::none;

    const auto isDueIn = [&](const StatusDue& due) {
        const auto since = due.constFind(username);
        return since != due.cend() && IGProfileDirectory::needsStatus(stored, *since);
    };
    const bool hasPhoto = stored && stored->picURL;
    if (isDueIn(inputs.statusDue) || isDueIn(inputs.rechecks) || (!hasPhoto && IGProfileDirectory::needsLookup(stored)))
        return Need::pending;
    return hasPhoto || isGone(stored) || (stored && stored->checkedAt) ? Need::none : Need::neverSeen;
}
