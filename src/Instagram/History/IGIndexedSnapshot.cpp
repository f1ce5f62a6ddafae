/*
 * Compares snapshots by name number instead of by username. The constructor turns each list into a
 * bit per name, the numbers in list order, and counts of distinct names. `changeSince` tests one
 * snapshot's numbers against the other's bits to find who appeared and who vanished, then pairs
 * those names by account id into renames, and sorts what is left into gains and losses.
 */
#include "Instagram/History/IGIndexedSnapshot.h"

#include "Instagram/History/IGInsights.h"

namespace {

using Entry = IGAccountList::Entry;

/// Usernames by their numbers.
using Names = QMap<quint32, QString>;

/// A list and the name numbers of its entries, in its order.
struct NamedList {
    // Both are references, so the indexed snapshot must outlive this.
    const IGAccountList& list;
    const IGIndexedSnapshot::NameNumbers& names;
};

/// What appeared in one list, and what vanished from it.
struct ListDiff {
    Names appeared;
    Names vanished;

    // Needs both halves in the same list. If an account was renamed and also left the followers,
    // its new name did not appear there, so the old one stays a loss.
    void cancelOut(quint32 from, quint32 to)
    {
        if (vanished.contains(from) && appeared.contains(to)) {
            vanished.remove(from);
            appeared.remove(to);
        }
    }
};

/// `members` may be indexed for fewer names than the list's, when the snapshots were indexed as the pool grew.
Names namesMissingFrom(const std::vector<bool>& members, NamedList list)
{
    Names missing;
    for (size_t place = 0; place < list.names.size(); ++place) {
        // The size test must come first: with bits for 100 names, number 100 belongs to a newer
        // name, and reading its bit would run past the end. A name listed twice is kept once by
        // the map.
        if (const quint32 nameId = list.names[place]; nameId >= members.size() || !members[nameId])
            missing.insert(nameId, list.list.entries()[place]->account.username);
    }
    return missing;
}

/// For each name in either set, the last account in the snapshot that gives it an id; ascending by username.
std::vector<const Entry*> identify(std::array<NamedList, 2> lists, const Names& some, const Names& others,
                                   size_t nameCount)
{
    std::vector<bool> isWanted(nameCount);
    for (const quint32 nameId : some.keys() + others.keys())
        isWanted[nameId] = true;

    QHash<quint32, const Entry*> found;
    // Both lists are searched for names from either set, so a name whose entry has no id in one
    // list can still get it from the other.
    for (const NamedList& list : lists) {
        for (size_t place = 0; place < list.names.size(); ++place) {
            if (!isWanted[list.names[place]])
                continue;
            if (const Entry* entry = list.list.entries()[place]; entry->account.pk)
                found.insert(entry->nameId, entry);
        }
    }
    std::vector<const Entry*> entries(found.cbegin(), found.cend());
    // A hash has no fixed order. Sorting makes the result repeatable, including which name
    // `extractRenames` keeps when two share an id.
    std::ranges::sort(entries, isNameBefore, [](const Entry* entry) { return entry->account.username; });
    return entries;
}

/// Pairs vanished and appeared names by account id, and takes a pair that lies within one list out of it.
QList<IGRename> extractRenames(std::array<NamedList, 2> later, std::array<NamedList, 2> earlier, ListDiff& followers,
                               ListDiff& following, size_t nameCount)
{
    QHash<QString, const Entry*> appearedById;
    for (const Entry* entry : identify(later, followers.appeared, following.appeared, nameCount))
        appearedById.insert(*entry->account.pk, entry);
    if (appearedById.isEmpty())
        return {};

    QList<IGRename> renames;
    for (const Entry* from : identify(earlier, followers.vanished, following.vanished, nameCount)) {
        // An account that merely went from one list to the other has vanished and appeared under the same name.
        const Entry* to = appearedById.value(*from->account.pk);
        if (!to || to->nameId == from->nameId)
            continue;
        // The rename is recorded even if neither list can cancel it out.
        renames.append({from->account.username, to->account.username});
        followers.cancelOut(from->nameId, to->nameId);
        following.cancelOut(from->nameId, to->nameId);
    }
    std::ranges::stable_sort(renames, isNameBefore, &IGRename::to);
    return renames;
}

} // namespace

// Each entry's name number must be below `nameCount`, as the bits are written without a range
// check. Followers go first because the mutual count reads their finished bits.
IGIndexedSnapshot::IGIndexedSnapshot(IGSnapshot snapshot, size_t nameCount)
    : m_snapshot(std::move(snapshot))
    , m_followers(nameCount)
    , m_following(nameCount)
{
    m_followerNames.reserve(size_t(m_snapshot.followers.size()));
    for (const Entry* entry : m_snapshot.followers.entries()) {
        m_followerNames.push_back(entry->nameId);
        // Adds 1 only while the bit is still clear, so it must precede setting it; a repeated name
        // adds 0.
        m_followerCount += !m_followers[entry->nameId];
        m_followers[entry->nameId] = true;
    }
    m_followingNames.reserve(size_t(m_snapshot.following.size()));
    for (const Entry* entry : m_snapshot.following.entries()) {
        // Repeated names are pushed as well, since `names[place]` has to match `entries()[place]`.
        m_followingNames.push_back(entry->nameId);
        if (m_following[entry->nameId])
            continue;
        m_following[entry->nameId] = true;
        ++m_followingCount;
        m_mutualCount += m_followers[entry->nameId];
    }
}

IGChange IGIndexedSnapshot::changeSince(const IGIndexedSnapshot* previous) const
{
    IGChange change{.snapshot = m_snapshot};
    if (!previous)
        return change;
    change.previous = previous->m_snapshot;

    const std::array<NamedList, 2> later{NamedList{m_snapshot.followers, m_followerNames},
                                         NamedList{m_snapshot.following, m_followingNames}};
    const std::array<NamedList, 2> earlier{NamedList{previous->m_snapshot.followers, previous->m_followerNames},
                                           NamedList{previous->m_snapshot.following, previous->m_followingNames}};
    // A list that is not compared keeps an empty diff, and so reports no gains or losses.
    ListDiff followers;
    if (change.comparesFollowers()) {
        followers.appeared = namesMissingFrom(previous->m_followers, later[0]);
        followers.vanished = namesMissingFrom(m_followers, earlier[0]);
    }
    ListDiff following;
    if (change.comparesFollowing()) {
        following.appeared = namesMissingFrom(previous->m_following, later[1]);
        following.vanished = namesMissingFrom(m_following, earlier[1]);
    }

    // Has to run before the names are read out below, as it removes renamed accounts from both
    // diffs. The larger size covers the numbers of either snapshot, which may have been indexed
    // with different counts.
    change.renames = extractRenames(later, earlier, followers, following,
                                    std::max(m_followers.size(), previous->m_followers.size()));
    change.gainedFollowers = sortedNames(followers.appeared.values());
    change.lostFollowers = sortedNames(followers.vanished.values());
    change.startedFollowing = sortedNames(following.appeared.values());
    change.stoppedFollowing = sortedNames(following.vanished.values());
    return change;
}

IGSeriesPoint IGIndexedSnapshot::counts() const
{
    // The two flags tell a list that is really empty from one without a capture date, as both can
    // count 0.
    return {
        .date = m_snapshot.date,
        .followers = m_followerCount,
        .following = m_followingCount,
        .mutual = m_mutualCount,
        .hasFollowers = m_snapshot.followersDate().has_value(),
        .hasFollowing = m_snapshot.followingDate().has_value(),
    };
}
