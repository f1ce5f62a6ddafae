/*
 * Keeps three ordered sets in step with the profiles by taking out the entries that the replaced
 * record gave and putting in those that its replacement gives. Both halves compute the key from
 * the record itself, so `stored` must arrive unchanged since it went in, or its old entry stays
 * behind.
 */
#include "Instagram/People/ProfileRankings.h"

namespace {

ProfileRankings::Checked checkOf(const IGProfile& profile)
{
    // A record without a check time gets the earliest instant and so comes last.
    return {profile.statusCheckedAt.value_or(Instant::min()), profile.username};
}

std::optional<ProfileRankings::Mover> moverOf(const IGProfile& profile)
{
    if (!profile.followerCount || !profile.prevFollowerCount || *profile.followerCount == *profile.prevFollowerCount)
        return std::nullopt;
    return ProfileRankings::Mover{*profile.followerCount - *profile.prevFollowerCount, *profile.followerCount,
                                  profile.username};
}

} // namespace

void ProfileRankings::replace(const IGProfile* stored, const IGProfile* profile)
{
    const auto each = [&](const IGProfile& record, const auto& change) {
        if (record.blockedYou == true)
            change(m_blocked, checkOf(record));
        if (record.unavailable == true)
            change(m_gone, checkOf(record));
        if (const auto mover = moverOf(record))
            change(m_movers, *mover);
    };
    if (stored)
        each(*stored, [](auto& set, const auto& key) { set.erase(key); });
    if (profile)
        each(*profile, [](auto& set, const auto& key) { set.insert(key); });
}
