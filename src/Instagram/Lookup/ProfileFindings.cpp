#include "Instagram/Lookup/ProfileFindings.h"

#include "Instagram/People/IGProfileDirectory.h"

namespace {

qint64 followerChangeOf(const IGProfile& profile)
{
    return profile.followerCount && profile.prevFollowerCount ? *profile.followerCount - *profile.prevFollowerCount : 0;
}

} // namespace

ProfileFindings::ProfileFindings(const IGProfileDirectory& directory)
    : m_directory(directory)
{
    connect(&directory, &IGProfileDirectory::changed, this, &ProfileFindings::follow);
}

QStringList ProfileFindings::blocked(int limit) const
{
    return rankings().blocked.top(limit);
}

QStringList ProfileFindings::gone(int limit) const
{
    return rankings().gone.top(limit);
}

QList<ProfileFindings::Grower> ProfileFindings::topGrowers(int limit) const
{
    QList<Grower> growers;
    for (const QString& username : rankings().growers.top(limit)) {
        const IGProfile& profile = *m_directory.profile(username);
        if (const qint64 delta = followerChangeOf(profile))
            growers.append({username, delta, *profile.followerCount});
    }
    return growers;
}

const ProfileFindings::Rankings& ProfileFindings::rankings() const
{
    if (!m_rankings)
        m_directory.profiles().forEach(std::bind_front(&Rankings::place, &m_rankings.emplace()));
    return *m_rankings;
}

void ProfileFindings::follow(const IGProfileChanges& changes)
{
    if (changes.isEverything)
        m_rankings.reset();
    for (const QString& username : changes.usernames) {
        if (const IGProfile* profile = m_directory.profile(username); profile && m_rankings)
            m_rankings->place(*profile);
    }
    emit changed();
}

void ProfileFindings::Rankings::place(const IGProfile& profile)
{
    const std::optional<qint64> checked = profile.statusCheckedAt.value_or(Instant::min()).time_since_epoch().count();
    const qint64 change = std::abs(followerChangeOf(profile));
    blocked.place(profile.username, profile.blockedYou == true ? checked : std::nullopt);
    gone.place(profile.username, profile.unavailable == true ? checked : std::nullopt);
    growers.place(profile.username, change > 0 ? std::optional(change) : std::nullopt);
}

void ProfileFindings::Ranking::place(const QString& username, std::optional<qint64> score)
{
    if (m_scores.contains(username))
        m_ranked.erase({m_scores.take(username), username});
    if (score) {
        m_scores.insert(username, *score);
        m_ranked.emplace(*score, username);
    }
}

QStringList ProfileFindings::Ranking::top(int limit) const
{
    QStringList usernames;
    for (auto entry = m_ranked.begin(); entry != m_ranked.end() && usernames.size() < limit; ++entry)
        usernames.append(entry->second);
    return usernames;
}
