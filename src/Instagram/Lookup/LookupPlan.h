#pragma once

#include "Platform/Time.h"
#include "Platform/Worker.h"

#include <QHash>
#include <QSet>

class IGProfileDirectory;
class IGProfileTable;

/// Username to the date from which a check for a block or a disappearance is due.
using StatusDue = QHash<QString, Instant>;

/// Decides whose lookup is worth a request, and in which order.
class LookupPlan {
public:
    struct Work {
        QStringList usernames;
        /// The same names, for quick questions.
        QSet<QString> members;
        /// How many of them are due for a status check or lack their profile. They come first.
        int pendingCount = 0;
    };

    explicit LookupPlan(const IGProfileDirectory& directory);

    /// `order` holds no repeats. Failed names get their next chance.
    void setOrder(QStringList order, StatusDue statusDue);

    /// Makes a status check due for an account, whether or not it is in the order.
    void recheck(const QString& username, Instant since);

    /// The name is not asked for again before the next order or `retryFailed()`.
    void noteFailed(const QString& username) { m_inputs.failed.insert(username); }

    /// The failed names go to the end of the work, so that a few unreadable pages cannot hold up the rest for good.
    void retryFailed();

    /// A short order is gone through at once, a long one on a worker, so that the window never waits for it.
    QCoro::Task<Work> work(std::stop_token stop);

    bool isWantedOnScreen(const QString& username, bool details) const;
    bool isWantedInBackground(const QString& username) const;

private:
    enum class Need { none, pending, neverSeen };

    struct Inputs {
        QStringList order;
        StatusDue statusDue;
        StatusDue rechecks;
        QSet<QString> failed;
        QSet<QString> deferred;
    };

    static Work workOf(const Inputs& inputs, const IGProfileTable& profiles);
    static Need needOf(const Inputs& inputs, const IGProfileTable& profiles, const QString& username);

    const IGProfileDirectory& m_directory;
    Inputs m_inputs;
    Worker m_worker;
};
