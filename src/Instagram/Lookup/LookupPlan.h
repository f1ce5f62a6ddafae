#pragma once

#include "Platform/Time.h"

#include <QHash>
#include <QSet>

class IGProfileDirectory;

/// Username to the date from which a check for a block or a disappearance is due.
using StatusDue = QHash<QString, Instant>;

/// Decides whose lookup is worth a request, and in which order.
class LookupPlan {
public:
    struct Work {
        QStringList usernames;
        /// How many of them are due for a status check or lack their profile. They come first.
        int pendingCount = 0;
    };

    explicit LookupPlan(const IGProfileDirectory& directory);

    /// `order` holds no repeats. Failed names get their next chance.
    void setOrder(QStringList order, StatusDue statusDue);

    /// Makes a status check due for an account, whether or not it is in the order.
    void recheck(const QString& username, Instant since);

    /// The name is not asked for again before the next order or `retryFailed()`.
    void noteFailed(const QString& username) { m_failed.insert(username); }

    /// The failed names go to the end of the work, so that a few unreadable pages cannot hold up the rest for good.
    void retryFailed();

    Work work() const;

    bool isWantedOnScreen(const QString& username, bool details) const;
    bool isWantedInBackground(const QString& username) const { return needOf(username) != Need::none; }

private:
    enum class Need { none, pending, neverSeen };

    Need needOf(const QString& username) const;

    const IGProfileDirectory& m_directory;
    QStringList m_order;
    StatusDue m_statusDue;
    StatusDue m_rechecks;
    QSet<QString> m_failed;
    QSet<QString> m_deferred;
};
