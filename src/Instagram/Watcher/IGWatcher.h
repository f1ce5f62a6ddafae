#pragma once

#include "Instagram/Lookup/IGAnonymousProfile.h"
#include "Instagram/Lookup/LookupContext.h"
#include "Instagram/Lookup/LookupPlan.h"

#include <QObject>

class IGCountsWorker;
class IGProfileFetcher;
class IGWeb;

/// Notices between two syncs that the account's own counts have moved, by reading its public page now and then. It also
/// owns the user's handle, and keeps the profile lookup and the counts reader supplied with work.
class IGWatcher : public QObject {
    Q_OBJECT

public:
    struct Check {
        Instant at;
        std::optional<qint64> followers;
        std::optional<qint64> following;
        /// The date of the capture that it was measured against.
        std::optional<Instant> syncDate;

        bool operator==(const Check&) const = default;

        static void storedFields(auto& self, auto& field)
        {
            field("at", self.at);
            field("followers", self.followers);
            field("following", self.following);
            field("syncDate", self.syncDate);
        }
    };

    IGWatcher(const LookupContext& context, IGWeb& web, IGProfileFetcher& fetcher, IGCountsWorker& counts);

    /// The latest successful check of this run.
    const std::optional<Check>& lastCheck() const { return m_lastCheck; }

    /// The first successful check after the latest sync.
    const std::optional<Check>& baseline() const { return m_baseline; }

    /// Oldest first, at most 60.
    const QList<Check>& history() const { return m_history; }

    /// The latest check against the baseline. Never zero.
    std::optional<qint64> followersDelta() const { return deltaOf(&Check::followers); }
    std::optional<qint64> followingDelta() const { return deltaOf(&Check::following); }

    std::optional<Instant> nextCheckAt() const { return m_nextCheckAt; }
    bool checking() const { return m_checking; }
    /// What went wrong at the last check, in the current language.
    std::optional<QString> problem() const;

    /// Below 1 there are no automatic checks.
    int quickCheckMinutes() const;
    void setQuickCheckMinutes(int minutes);

    bool checkAfterSync() const;
    void setCheckAfterSync(bool checks);

    /// As typed or detected, so it may hold blanks and an "@".
    QString ownUsername() const;
    void setOwnUsername(const QString& username);

    /// Starts a quick check unless one is running.
    void checkNow(bool automatically);

    /// Takes the newest capture's date and the work for the background engines. The first call starts the timers.
    void update(std::optional<Instant> date, QStringList background, StatusDue statusDue);

signals:
    void changed();

private:
    std::optional<qint64> deltaOf(std::optional<qint64> Check::*count) const;

    QCoro::Task<> check(bool automatically, std::stop_token stop);
    QCoro::Task<> detectUsername(std::stop_token stop);
    void noteResult(const QString& name, const IGAnonymousProfile::Result& result);
    void noteCheck(const Check& check);
    void setBaseline(std::optional<Check> baseline);
    void setChecking(bool checking);

    void startTimer();
    void scheduleQuickChecks();
    QCoro::Task<> runQuickChecks(Duration wait, std::stop_token stop);
    QCoro::Task<> runMaintenance(std::stop_token stop);
    void handOverWork();

    LookupContext m_context;
    IGWeb& m_web;
    IGProfileFetcher& m_fetcher;
    IGCountsWorker& m_counts;

    std::optional<Check> m_lastCheck;
    std::optional<Check> m_baseline;
    QList<Check> m_history;
    std::optional<Instant> m_nextCheckAt;
    /// Kept as what happened, so that it is told in the language of the moment.
    struct Problem {
        enum class Kind { noHandle, missing, unknown };
        Kind kind = Kind::noHandle;
        QString name;
        IGAnonymousProfile::Result result;
    };
    std::optional<Problem> m_problem;
    bool m_checking = false;

    std::optional<Instant> m_syncDate;
    QStringList m_background;
    StatusDue m_statusDue;

    TaskScope m_timer;
    TaskScope m_quickCheckTask;
    TaskScope m_singleChecks;
};
