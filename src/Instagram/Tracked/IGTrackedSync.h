#pragma once

#include "Instagram/Journal/IGMCPError.h"
#include "Instagram/Journal/IGMCPRecords.h"
#include "Instagram/Notifier/IGNotifier.h"
#include "Instagram/Tracked/IGTrackedAccount.h"
#include "Instagram/Tracked/IGTrackedPace.h"
#include "Instagram/Tracked/IGTrackedRefusal.h"
#include "Instagram/Tracked/TrackedBudget.h"
#include "Instagram/Tracked/TrackedDisplay.h"
#include "Instagram/Tracked/TrackedFolder.h"
#include "Instagram/Tracked/TrackedListReader.h"
#include "Instagram/Tracked/TrackedNeighbours.h"
#include "Instagram/Tracked/TrackedProfiles.h"
#include "Instagram/Tracked/TrackedRequests.h"
#include "Platform/Completion.h"
#include "Platform/Worker.h"

#include <QObject>

class DownloadLog;
class IGMCPJournal;
class IGProfileDirectory;
class IGWeb;
class Random;
class Settings;

/// What the tracked reads work with.
struct TrackedContext {
    Clock& clock;
    Random& random;
    Settings& settings;
    const DownloadLog& log;
    IGProfileDirectory& directory;
    IGMCPJournal& journal;
    IGWeb& web;
};

/// The registry of other accounts whose following, and optionally followers, lists are read on a schedule through
/// the user's session, one at a time, at a chosen pace and under a daily budget; and the reads themselves, whose
/// differences become tracked events once an account's baseline has matured.
class IGTrackedSync : public QObject, private TrackedDisplay {
    Q_OBJECT

public:
    using Pace = IGTrackedPace;
    /// Reads an account in place of the web, for tests of what surrounds a read.
    using Executor =
        std::function<QCoro::Task<Result<IGTrackedAccount, TrackedFailure>>(IGTrackedAccount, std::stop_token)>;
    using OwnUsername = std::function<QString()>;

    struct Registration {
        IGTrackedAccount account;
        bool existing = false;
    };

    static constexpr QStringView coolDownKey = u"igTrackedCoolDownUntil";
    /// How long the reads rest when the service insists on slowing down, and the longest rest between two reads.
    static constexpr Duration coolDown = 3h;
    static constexpr Duration longestSpacing = 60s;

    /// With `automatic` the engine runs its scheduler, spaces its reads, keeps its pause and cool-down across
    /// restarts and waits for the own download; without it, it reads only what it is asked to. `ownUsername` gives
    /// the user's own handle; by default the one that the settings hold.
    IGTrackedSync(const TrackedContext& context, QString folder, bool automatic, OwnUsername ownUsername = {},
                  Executor executor = {});
    ~IGTrackedSync() override;

    void setNeighbours(TrackedNeighbours neighbours);

    /// The account files are read on a worker. Until then the registry is empty and nothing is read; an account
    /// registered meanwhile joins the loaded ones.
    bool isLoaded() const { return m_loaded.isResolved(); }
    QCoro::Task<> whenLoaded(std::stop_token stop) const;

    // The registry and the running read.

    /// Newest first.
    const QList<IGTrackedAccount>& accounts() const { return m_accounts; }
    /// Null when there is none. Valid until the registry changes.
    const IGTrackedAccount* account(const QString& id) const;
    const std::optional<QString>& runningID() const { return m_runningID; }
    const IGTrackedAccount* running() const { return m_runningID ? account(*m_runningID) : nullptr; }
    const QString& status() const { return m_status; }
    int progress() const { return m_progress; }
    std::optional<int> progressTotal() const { return m_progressTotal; }
    /// Ids waiting for a requested read, in the order in which they are taken.
    const QStringList& forced() const { return m_forced; }

    // Settings.

    bool isPaused() const { return m_isPaused; }
    void setPaused(bool isPaused);
    bool automaticReads() const { return m_automaticReads; }
    void setAutomaticReads(bool on);
    bool readNewAccountsImmediately() const { return m_readNow; }
    void setReadNewAccountsImmediately(bool on);
    bool followBothByDefault() const { return m_followBoth; }
    void setFollowBothByDefault(bool on);
    int intervalHours() const { return m_intervalHours; }
    void setIntervalHours(int hours);
    Pace pace() const { return m_pace; }
    void setPace(Pace pace);
    int dailyLimit() const { return m_budget.limit(); }
    void setDailyLimit(int limit);
    int requestsToday() const { return m_budget.requestsToday(); }
    const std::optional<Instant>& coolDownUntil() const { return m_coolDownUntil; }

    // Questions.

    /// The account's pending check that an assistant asked for.
    std::optional<IGMCPOperation> mcpCheck(const QString& id) const;
    /// When the account is next read by itself; none when never, or while scheduled reads are off.
    std::optional<Instant> nextCheck(const IGTrackedAccount& account) const;
    /// The status line of an account that has not been read yet.
    QString firstReadStatus(const IGTrackedAccount& account) const;
    /// The present handle, following a rename that the profile directory knows of.
    QString currentUsername(const IGTrackedAccount& account) const;
    /// A typed handle or profile link as a bare lower-case username.
    QString clean(const QString& text) const;
    static QString clean(const QString& text, QStringView domain);

    // Changes.

    void setTrackFollowers(const QString& id, bool on);
    /// Hands the profiles that reads stored with the account to the directory, for the rows that show them.
    void publishProfiles(const QString& id, const QStringList& usernames);
    void setAutomaticInterval(const QString& id, std::optional<int> hours);

    // Registration.

    Result<Registration, IGTrackedRefusal> prepareRegistration(const QString& text, bool followers) const;
    /// Registers what the user typed. None on success, or why not.
    std::optional<IGTrackedRefusal> add(const QString& text, bool followers);
    /// Stores a new account from `prepareRegistration`. With `checkImmediately` it is read as soon as may be.
    Result<> registerAccount(IGTrackedAccount account, bool checkImmediately);
    /// Stops tracking the account. When its file cannot be deleted, it stays, with the reason as its last error.
    void remove(const QString& id);
    /// Queues a read that an assistant asked for.
    void scheduleMCPCheck(const QString& id);

    // The scheduler.

    /// Starts the next read unless something holds it back. Returns at once.
    void kick();
    /// Stops the running read. When it returns, the read has ended.
    void cancelCurrent();
    /// The user asks for a read of the account now.
    void checkNow(const QString& id);

signals:
    void accountsChanged();
    /// The running read, its status text, the queue, the settings, the budget or the cool-down.
    void stateChanged();
    void progressChanged();
    /// After each saved read, also without news, for the notification.
    void readSaved(const IGTrackedChanges& changes);

private:
    // TrackedDisplay
    void showStatus(const QString& text) override;
    int shownProgress() const override { return m_progress; }
    void showProgress(int progress) override;

    void adoptLoaded(QList<IGTrackedAccount> loaded);
    qsizetype indexOf(const QString& id) const;
    void replaceAccount(const IGTrackedAccount& account);
    void setCoolDownUntil(std::optional<Instant> until);
    void setProgressTotal(std::optional<int> total);
    void restoreMCPChecks();
    void queueFirst(const QString& id);
    bool ownDownloadRunning() const;
    std::optional<QString> chooseNext() const;
    std::optional<Instant> dueDate(const IGTrackedAccount& account) const;
    void startRead(const QString& id);
    void endRead();

    QCoro::Task<> check(QString id, std::stop_token stop);
    QCoro::Task<Result<Nothing, TrackedFailure>> readFromWeb(IGTrackedAccount& account, std::stop_token stop);
    Result<Nothing, TrackedFailure> finishReading(const IGTrackedAccount& account);
    Result<Nothing, TrackedFailure> commitRead(IGTrackedAccount account, IGMCPStatus status, const QString& result);
    /// `error` is none for an interruption.
    void handleCheckError(const std::optional<TrackedFailure>& error, const IGTrackedAccount& account,
                          const std::stop_token& stop);

    TrackedContext m_context;
    TrackedFolder m_folder;
    bool m_automatic;
    OwnUsername m_ownUsername;
    Executor m_executor;
    TrackedNeighbours m_neighbours;
    bool m_ownLookupBusy = false;

    QList<IGTrackedAccount> m_accounts;
    std::optional<QString> m_runningID;
    QString m_status;
    int m_progress = 0;
    std::optional<int> m_progressTotal;

    bool m_isPaused = false;
    bool m_automaticReads = true;
    bool m_readNow = true;
    bool m_followBoth = false;
    int m_intervalHours = 24;
    Pace m_pace = Pace::normal;
    std::optional<Instant> m_coolDownUntil;

    TrackedBudget m_budget;
    TrackedRequests m_requests;
    TrackedProfiles m_profiles;
    TrackedListReader m_lists;

    bool m_isReading = false;
    /// Whether the running read began with nothing spent today: then the limit is too low for it.
    bool m_readBeganUnspent = false;
    QStringList m_forced;
    std::optional<Instant> m_nextStart;

    Completion<> m_loaded;
    Worker m_loader;

    // Last, so that their tasks end before the members that they use.
    TaskScope m_loading;
    TaskScope m_spacing;
    TaskScope m_read;
    TaskScope m_loop;
};
