#pragma once

#include "Core/IGDailyLimit.h"
#include "Instagram/Actions/ActionFiles.h"
#include "Instagram/Actions/ActionPace.h"
#include "Instagram/Journal/IGMCPError.h"
#include "Instagram/Journal/IGMCPRecords.h"
#include "Platform/Clock.h"

#include <QObject>
#include <QSet>

class ActionPage;
struct ActionOutcome;
class DownloadLog;
class IGMCPJournal;
class IGWeb;

/// Follows and unfollows accounts, first in first out, at a person's pace and under a daily limit. The items, the day's
/// count, the gap and a cooling period all survive a restart, and nothing is clicked unless the queue is on disk.
class IGActionQueue : public QObject {
    Q_OBJECT

public:
    using Kind = IGActionKind;
    using Item = IGActionItem;
    using Done = IGActionDone;
    using State = IGActionState;
    using Status = IGActionStatus::Any;

    /// Loads the files, settles what the last run left open in the journal, and starts a little later.
    IGActionQueue(const IGPaths& paths, Settings& settings, Clock& clock, Random& random, IGMCPJournal& journal,
                  IGWeb& web, DownloadLog& log);
    ~IGActionQueue() override;

    /// In order. The running action stays here until its outcome is known.
    const QList<Item>& items() const { return m_queue.items.all(); }
    const QMap<QString, IGActionFailure>& failed() const { return m_queue.failed; }
    const std::optional<QString>& running() const { return m_running; }
    State state() const { return m_state; }

    /// True at once, while `state` stays `running` until the action under way has ended.
    bool isPaused() const { return m_queue.paused; }

    /// The first that holds of running, queued, failed and done. Cheap enough for every row of a list.
    std::optional<Status> status(const QString& username) const;

    /// The accounts whose status is running, queued or done: those that a batch leaves out. For a thread that may not
    /// ask `status`.
    QSet<QString> settledAccounts() const;

    /// Why the queue needs attention: a lost session, or a block by the service.
    std::optional<QString> halted() const;

    /// "Queue 3 · next 3:04:05 PM"
    QString statusText() const;

    /// The attempts of this day that clicked something.
    int doneToday() const { return m_dayCounter.today(); }
    int dailyLimit() const;
    void setDailyLimit(int limit);

    /// Skips the accounts that are already queued, with either kind. It is also how a failure is retried.
    void enqueue(const QStringList& usernames, Kind kind);

    /// Does nothing to the running action.
    void remove(const QString& username);
    void dismissFailure(const QString& username);

    void pause();

    /// Ends a pause or the wait for a login; never a gap, a cooling period or the daily limit.
    void resume();

    /// What the queue would say to each account, without changing anything.
    QList<IGMCPAdmission> admission(const QStringList& usernames, Kind kind) const;

    /// Queues the accepted accounts of an operation that the journal already holds: all of them, or none on a failure.
    Result<Nothing, IGMCPError> enqueueMCP(const IGMCPOperation& operation, Kind kind);

    /// False when that operation has no such item, or the item has been started.
    Result<bool, IGMCPError> cancelMCP(const QString& operationID, const QString& username);

signals:
    /// Anything above may read differently now. One operation sends it once.
    void changed();

private:
    bool add(Item item);
    Result<> persist();
    bool saveDone();
    /// Whether the last action performed on the account had this kind and came at `since` or later.
    bool isDoneSince(const QString& username, Kind kind, Instant since) const;
    void report(const Item& item, IGMCPStatus status);
    void reconcileWithJournal();

    /// Works out the state, sets the alarm for whatever is next, and publishes.
    void schedule(Duration leastDelay = 0ms);
    State currentState() const;
    const Item* nextItem() const;

    void step();
    bool recordStart(const Item& item);
    QCoro::Task<> attempt(Item item, std::stop_token stop);
    void conclude(const Item& item, const ActionOutcome& outcome);
    void complete(const Item& item);
    void giveUp(const Item& item, const IGActionError& error, IGMCPStatus status);
    void retryLater(Item item, const IGActionError& error);
    void putBack(const Item& item);
    void coolDown();

    Settings& m_settings;
    Clock& m_clock;
    IGMCPJournal& m_journal;
    IGWeb& m_web;
    DownloadLog& m_log;
    ActionFiles m_files;
    PersistedActions m_queue;
    DoneActions m_done;
    DayCounter m_dayCounter;
    ActionPace m_pace;
    std::unique_ptr<ActionPage> m_page;

    State m_state;
    std::optional<QString> m_running;
    bool m_needsLogin = false;
    /// Whether the files hold what memory holds.
    bool m_isSaved = true;
    bool m_isDoneSaved = true;

    Alarm m_nextStep;
    TaskScope m_tasks;
};
