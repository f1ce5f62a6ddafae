#pragma once

#include "Instagram/Lookup/LookupBudget.h"
#include "Instagram/Lookup/LookupPlan.h"
#include "Instagram/Lookup/LookupQueue.h"
#include "Instagram/Lookup/ProfileCheck.h"
#include "Instagram/Web/Pacer.h"

#include <QObject>

/// Looks profiles up in the user's session, one at a time and under a daily limit: fills in what is not known of an
/// account, and finds out who has blocked the user or is gone.
class IGProfileFetcher : public QObject {
    Q_OBJECT

public:
    struct State {
        enum class Kind { idle, running, paused, waitingDownload, cooling, dailyLimit, needsLogin, stopped, broken };

        Kind kind = Kind::idle;
        /// When `cooling` or `dailyLimit` ends.
        std::optional<Instant> until;

        bool operator==(const State&) const = default;
    };

    struct Recent {
        enum class Outcome { found, unavailable, blocked, failed };

        QString username;
        Outcome outcome;
        Instant at;
    };

    IGProfileFetcher(const LookupContext& context, IGWeb& web);

    State state() const { return m_state; }
    QString statusText() const;
    static QString label(Recent::Outcome outcome);

    /// The account that is being read right now.
    const std::optional<QString>& current() const { return m_current; }

    /// On-screen requests and background work together.
    int remaining() const { return m_queue.size(); }

    /// How many accounts were due for a status check or lacked their profile when the background work was last set.
    int pendingCount() const { return m_pendingCount; }

    int doneToday() const { return m_budget.doneToday(); }

    /// Newest first, at most 12.
    const QList<Recent>& recent() const { return m_recent; }

    int dailyLimit() const;
    void setDailyLimit(int limit);

    bool isPausedByUser() const;
    void setPausedByUser(bool isPaused);

    /// While set, the session is busy with a list and no lookup starts. Call `kick()` after clearing it.
    bool downloadActive() const { return m_downloadActive; }
    void setDownloadActive(bool isActive) { m_downloadActive = isActive; }

    /// `order` holds no repeats.
    void setBackground(QStringList order, StatusDue statusDue);

    /// Has an account that is on screen looked up next, if it needs that: for its photo, or with `details` for its
    /// whole profile. Returns when that is done, or as soon as the engine is held up. Stopping withdraws the request.
    QCoro::Task<> ensure(QString username, bool details, std::stop_token stop);

    /// Goes on with the queued work unless stopped, broken or waiting for a login. Gets past no limit, gap or cooling
    /// period.
    void kick();
    void retryAfterLogin();

    /// The user's "Resume": ends a pause, a stop and a cooling period, and queues the last background work again.
    void restart();
    void retryUnavailable();
    void cancel();

    /// The lookup's page, for other occasional requests in the session. Await `ensurePage` before using it.
    IGSessionPage& webView() { return m_check.page(); }
    QCoro::Task<ProfileCheck::PageOutcome> ensurePage(std::stop_token stop) { return m_check.ensurePage(stop); }

signals:
    void changed();

private:
    using Kind = State::Kind;

    QCoro::Task<> run(std::stop_token stop);
    QCoro::Task<> step(std::stop_token stop);
    QCoro::Task<> preparePage(std::stop_token stop);
    QCoro::Task<> lookUp(QString username, std::stop_token stop);

    std::optional<Kind> reasonToEnd() const;
    std::optional<State> reasonToWait() const;
    void dropUnwanted();
    void bookRequest();
    void apply(const QString& username, ProfileCheck::Verdict verdict);
    void finish(const QString& username, Recent::Outcome outcome);
    void queueBackground();
    void endLoop(Kind kind);
    void setState(State state);

    LookupContext m_context;
    IGWeb& m_web;
    LookupBudget m_budget;
    LookupPlan m_plan;
    LookupQueue m_queue;
    ProfileCheck m_check;
    Pacer m_pacer;
    /// On the clock's uptime. Drawn once for each request, so that starting the loop again cannot shorten a gap.
    Duration m_gapEndsAt{};

    State m_state;
    std::optional<QString> m_current;
    QList<Recent> m_recent;
    int m_pendingCount = 0;
    int m_unreadableInARow = 0;
    bool m_downloadActive = false;
    TaskScope m_loop;
    TaskScope m_planning;
};
