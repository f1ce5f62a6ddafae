#pragma once

#include "Instagram/People/IGProfileTable.h"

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

    explicit PendingAvatars(const IGProfileTable& profiles);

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
    bool isPending(const IGProfile& profile) const;
    void add(const IGProfile* profile);
    void remove(const IGProfile* profile);
    const std::set<Place>& order();

    const IGProfileTable& m_profiles;
    QSet<QString> m_failed;
    // Built on first need, so that it costs nothing while the prefetch is switched off.
    std::optional<std::set<Place>> m_order;
};
