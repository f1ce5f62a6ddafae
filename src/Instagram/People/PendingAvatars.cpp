#include "Instagram/People/PendingAvatars.h"

PendingAvatars::PendingAvatars(const IGProfileTable& profiles, Worker& worker)
    : m_profiles(profiles)
    , m_worker(worker)
{
}

QCoro::Task<> PendingAvatars::prepare(std::stop_token stop)
{
    while (!m_order) {
        if (m_build) {
            const Completion<> done = m_build->done;
            co_await done.wait(stop);
            continue;
        }
        const auto build = std::make_shared<Build>(Build{.profiles = m_profiles});
        m_build = build;
        const auto makeOrder = [profiles = build->profiles, failed = m_failed] {
            return std::make_shared<Order>(orderOf(profiles, failed));
        };
        std::shared_ptr<Order> built;
        try {
            built = co_await m_worker.run(makeOrder, stop);
        } catch (const Cancelled&) {
            built.reset();
        }
        if (m_build == build) {
            m_build.reset();
            if (built && !build->isStale && !m_order)
                install(std::move(*built), *build);
        }
        build->done.resolve();
        throwIfCancelled(stop);
    }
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
    touch(profile.username);
    remove(stored);
    add(&profile);
}

void PendingAvatars::invalidate()
{
    if (m_build)
        m_build->isStale = true;
    if (!m_order)
        return;
    // Freeing a large order takes a while too.
    m_worker.post([dropped = std::make_shared<Order>(std::move(*m_order))]() mutable { dropped.reset(); });
    m_order.reset();
}

void PendingAvatars::markFailed(const QString& username)
{
    m_failed.insert(username);
    touch(username);
    remove(m_profiles.find(username));
}

void PendingAvatars::forgive(const QString& username)
{
    if (m_failed.remove(username)) {
        touch(username);
        add(m_profiles.find(username));
    }
}

void PendingAvatars::forgiveAll()
{
    for (const QString& username : std::exchange(m_failed, {})) {
        touch(username);
        add(m_profiles.find(username));
    }
}

PendingAvatars::Order PendingAvatars::orderOf(const IGProfileTable& profiles, const QSet<QString>& failed)
{
    std::vector<Place> places;
    profiles.forEach([&](const IGProfile& profile) {
        if (profile.needsPhoto() && !failed.contains(profile.username))
            places.push_back({profile.lastSeen, profile.username});
    });
    std::sort(places.begin(), places.end());
    return Order(std::move_iterator(places.begin()), std::move_iterator(places.end()));
}

/// Brings an order built from an earlier state of the profiles up to date.
void PendingAvatars::install(Order order, const Build& build)
{
    m_order = std::move(order);
    for (const QString& username : build.touched) {
        if (const IGProfile* then = build.profiles.find(username))
            m_order->erase({then->lastSeen, username});
        add(m_profiles.find(username));
    }
}

bool PendingAvatars::isPending(const IGProfile& profile) const
{
    return profile.needsPhoto() && !m_failed.contains(profile.username);
}

void PendingAvatars::touch(const QString& username)
{
    if (m_build)
        m_build->touched.insert(username);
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

const PendingAvatars::Order& PendingAvatars::order()
{
    if (!m_order) {
        if (m_build)
            m_build->isStale = true;
        m_order.emplace(orderOf(m_profiles, m_failed));
    }
    return *m_order;
}
