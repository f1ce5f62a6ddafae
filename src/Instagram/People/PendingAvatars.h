#pragma once

#include "Instagram/People/IGProfileTable.h"
#include "Platform/Worker.h"

#include <QSet>

#include <set>

/// Which photos are still to be downloaded, the accounts seen last first, and which are left out because they failed.
class PendingAvatars {
public:
    /// A place in the order. It stays meaningful while photos come and go.
    struct Place {
        Instant lastSeen;
        QString username;

        bool operator<(const Place& other) const
        {
            return lastSeen != other.lastSeen ? lastSeen > other.lastSeen : username < other.username;
        }
    };

    /// The order is built and dropped on `worker`, so that a large one never holds the main thread up.
    PendingAvatars(const IGProfileTable& profiles, Worker& worker);

    /// Whether the order is there, so that the two calls below answer at once.
    bool isReady() const { return m_order.has_value(); }

    /// Builds the order unless it is there. The changes made meanwhile are applied to it on arrival.
    QCoro::Task<> prepare(std::stop_token stop);

    /// Both build the order where it is missing, on the calling thread.
    int size();
    /// The first of all when `place` is none.
    std::optional<Place> firstAfter(const std::optional<Place>& place);

    /// To be told of every change of the profiles: of one, or of so many that the order is best built anew.
    void replace(const IGProfile* stored, const IGProfile& profile);
    void invalidate();

    const QSet<QString>& failed() const { return m_failed; }
    void markFailed(const QString& username);
    void forgive(const QString& username);
    void forgiveAll();

private:
    using Order = std::set<Place>;

    struct Build {
        /// What the order is built from.
        IGProfileTable profiles;
        /// Whose entries have changed since.
        QSet<QString> touched;
        bool isStale = false;
        Completion<> done;
    };

    static Order orderOf(const IGProfileTable& profiles, const QSet<QString>& failed);
    void install(Order order, const Build& build);
    bool isPending(const IGProfile& profile) const;
    void touch(const QString& username);
    void add(const IGProfile* profile);
    void remove(const IGProfile* profile);
    const Order& order();

    const IGProfileTable& m_profiles;
    Worker& m_worker;
    QSet<QString> m_failed;
    // Built on first need, so that it costs nothing while the prefetch is switched off.
    std::optional<Order> m_order;
    std::shared_ptr<Build> m_build;
};
