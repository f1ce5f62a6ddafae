#include "Instagram/People/PendingAvatars.h"

PendingAvatars::PendingAvatars(const IGProfileTable& profiles)
    : m_profiles(profiles)
{
}

int PendingAvatars::size()
{
    return int(order().size());
}

std::optional<PendingAvatars::Place> PendingAvatars::firstAfter(const std::optional<Place>& place)
{
    const auto& places = order();
    const auto next = place ? places.upper_bound(*place) : places.begin();
    return next == places.end() ? std::nullopt : std::optional(*next);
}

void PendingAvatars::replace(const IGProfile* stored, const IGProfile& profile)
{
    remove(stored);
    add(&profile);
}

void PendingAvatars::invalidate()
{
    m_order.reset();
}

void PendingAvatars::markFailed(const QString& username)
{
    m_failed.insert(username);
    remove(m_profiles.find(username));
}

void PendingAvatars::forgive(const QString& username)
{
    if (m_failed.remove(username))
        add(m_profiles.find(username));
}

void PendingAvatars::forgiveAll()
{
    for (const QString& username : std::exchange(m_failed, {}))
        add(m_profiles.find(username));
}

bool PendingAvatars::isPending(const IGProfile& profile) const
{
    return profile.needsPhoto() && !m_failed.contains(profile.username);
}

void PendingAvatars::add(const IGProfile* profile)
{
    if (m_order && profile && isPending(*profile))
        m_order->insert({profile->lastSeen, profile->username});
}

void PendingAvatars::remove(const IGProfile* profile)
{
    if (m_order && profile)
        m_order->erase({profile->lastSeen, profile->username});
}

const std::set<PendingAvatars::Place>& PendingAvatars::order()
{
    if (!m_order) {
        std::vector<Place> places;
        m_profiles.forEach([&](const IGProfile& profile) {
            if (isPending(profile))
                places.push_back({profile.lastSeen, profile.username});
        });
        std::sort(places.begin(), places.end());
        m_order.emplace(std::move_iterator(places.begin()), std::move_iterator(places.end()));
    }
    return *m_order;
}
