#pragma once

#include "Instagram/Lookup/CountsSchedule.h"
#include "Instagram/Lookup/IGAnonymousProfile.h"
#include "Instagram/Lookup/LookupContext.h"

#include <QObject>

struct IGProfileChanges;

/// Keeps the follower counts of the listed accounts fresh, from their public pages and without the session.
/// Every getter is cheap, however many targets there are.
class IGCountsWorker : public QObject {
    Q_OBJECT

public:
    struct State {
        enum class Kind { idle, waiting, backoff, running, paused };

        Kind kind = Kind::idle;
        /// The next read for `waiting` and `backoff`; for `idle` the next refresh, if there is one.
        std::optional<Instant> until;

        bool operator==(const State&) const = default;
    };

    struct Read {
        QString username;
        std::optional<qint64> followers;
        /// Against the count that was stored before.
        std::optional<qint64> delta;
        Instant at;

        /// "name|1741618800"
        QString id() const
        {
            return username + u'|'
                   + QString::number(std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count());
        }
    };

    explicit IGCountsWorker(const LookupContext& context);

    State state() const { return m_state; }
    const std::optional<QString>& current() const { return m_current; }

    int total() const { return int(targets().size()); }
    int never() const { return m_schedule.neverRead(); }
    int fresh() const;
    int readsThisSession() const { return m_readsThisSession; }

    /// Newest first, at most 30.
    const QList<Read>& recent() const { return m_recent; }

    /// How many refreshes fall in each of the coming weeks. Overdue ones count in the first.
    QList<int> dueByWeek(int weeks) const;

    /// In the order in which they are first read, without repeats. Setting others recounts; many are counted on a
    /// worker, and until then every figure is of the previous ones.
    const QStringList& targets() const { return m_schedule.targets(); }
    void setTargets(QStringList targets);
    void recount();

    bool isPaused() const;
    void setPaused(bool isPaused);

    int refreshDays() const { return m_schedule.refreshDays(); }
    void setRefreshDays(int days);

    bool prioritizesVisible() const;
    void setPrioritizesVisible(bool prioritizes);

    /// Has an account that is on screen read next, if it is due.
    void prioritize(const QString& username);

    /// Looks for work at once. Shortens neither a gap nor a back-off, and lets a read under way finish.
    void restart();

signals:
    void changed();

private:
    using Kind = State::Kind;

    void follow(const IGProfileChanges& changes);
    QCoro::Task<> run(std::stop_token stop);
    QCoro::Task<> read(QString username, std::stop_token stop);
    std::optional<QString> nextAccount();
    std::optional<Instant> nextChance() const;
    void startGap();
    void noteRead(const QString& username, const IGAnonymousProfile::Result& result);
    void noteFailure(const QString& username, const IGAnonymousProfile::Result& result);
    void backOff();
    void setState(State state);

    LookupContext m_context;
    CountsSchedule m_schedule;
    /// Newest last.
    QStringList m_prioritized;
    QHash<QString, Instant> m_skippedUntil;

    /// On the clock's uptime. Both outlive the loop.
    Duration m_gapEndsAt{};
    Duration m_backoffEndsAt{};
    Duration m_lastBackoff{};
    int m_failuresInARow = 0;

    State m_state;
    std::optional<QString> m_current;
    QList<Read> m_recent;
    int m_readsThisSession = 0;
    TaskScope m_loop;
    TaskScope m_recount;
};
