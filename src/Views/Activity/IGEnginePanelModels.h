#pragma once

#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"

#include "Platform/Cancellation.h"

#include <QVariantList>

/// The cache of profile photos and the prefetch that fills it: how many are saved, missing and failed, how much space
/// they take, and the latest downloads.
class IGPhotosPanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString saved READ savedText NOTIFY changed)
    Q_PROPERTY(QString missing READ missingText NOTIFY changed)
    Q_PROPERTY(QString failed READ failedText NOTIFY changed)
    Q_PROPERTY(bool hasFailures READ hasFailures NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    /// Empty until the folder has been measured.
    Q_PROPERTY(QString sizeLine READ sizeLine NOTIFY changed)
    /// The newest 16 downloads.
    Q_PROPERTY(QStringList recent READ recent NOTIFY changed)
    /// The same, one `row` each, so that their photos keep their places when another download comes.
    Q_PROPERTY(RowModel* recentRows READ recentRows CONSTANT)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)
    /// Under the latest downloads: how to see who each is, and their photo at full size.
    Q_PROPERTY(QString recentHint READ recentHint NOTIFY changed)

public:
    QString subtitle() const;
    static QString recentHint();
    QString savedText() const;
    QString missingText() const;
    QString failedText() const;
    bool hasFailures() const;
    double progress() const;
    QString sizeLine() const;
    QStringList recent() const;
    RowModel* recentRows() { return &m_recentRows; }
    bool isRunning() const;
    bool canDownload() const;

    Q_INVOKABLE void downloadMissing();
    Q_INVOKABLE void stop();
    /// Deletes every saved photo, then measures the emptied folder.
    Q_INVOKABLE void clear();

protected:
    void attached() override;
    void update() override;

private:
    void measure();

    RowModel m_recentRows;
    QStringList m_recent;

    std::optional<std::pair<qint64, int>> m_size;
    TaskScope m_tasks;
};

/// The reader of the listed accounts' follower counts: its state, the due refreshes, the biggest changes and the
/// latest reads, and its pause switch.
class IGCountsPanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString fresh READ freshText NOTIFY changed)
    Q_PROPERTY(QString never READ neverText NOTIFY changed)
    Q_PROPERTY(QString readNow READ readNowText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    /// `label` and `count` for each of the coming five weeks; empty when nothing falls due.
    Q_PROPERTY(QVariantList dueWeeks READ dueWeeks NOTIFY changed)
    /// `username`, `detail` and `tone` ("gained", "lost" or "secondary") for each row.
    Q_PROPERTY(QVariantList topGrowers READ topGrowers NOTIFY listsChanged)
    Q_PROPERTY(QVariantList recentReads READ recentReads NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)

public:
    QString subtitle() const;
    QString freshText() const;
    QString neverText() const;
    QString readNowText() const;
    double progress() const;
    QVariantList dueWeeks() const;
    QVariantList topGrowers() const { return m_topGrowers; }
    QVariantList recentReads() const;
    bool isPaused() const;

    Q_INVOKABLE void togglePause();

signals:
    /// Only when the list itself changes, so that a row's own changes do not rebuild it.
    void listsChanged();

protected:
    void attached() override;
    void update() override;

private:
    QVariantList m_topGrowers;
};

/// The counts reader in one line of the watcher section: what it does now, and its pause switch. It reads only the
/// reader's own tallies, never the directory.
class IGCountsRowModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)

public:
    QString status() const;
    bool isPaused() const;

    Q_INVOKABLE void togglePause();

protected:
    void attached() override;
};

/// The checks for blocks and gone accounts: who blocked the user, who is gone, what waits, the latest checks, and the
/// engine's pause, resume, re-check and cancel.
class IGBlocksPanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString blockedCount READ blockedCount NOTIFY changed)
    Q_PROPERTY(QString goneCount READ goneCount NOTIFY changed)
    Q_PROPERTY(QString queued READ queued NOTIFY changed)
    /// At most 24 usernames each, the latest checked first.
    Q_PROPERTY(QStringList blocked READ blocked NOTIFY listsChanged)
    Q_PROPERTY(QStringList gone READ gone NOTIFY listsChanged)
    /// `username`, `word`, `tone` ("gained", "secondary", "lost" or "warn") and `time`, newest first.
    Q_PROPERTY(QVariantList recentChecks READ recentChecks NOTIFY changed)
    /// The run button restarts the engine instead of switching its pause.
    Q_PROPERTY(bool offersRestart READ offersRestart NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)
    Q_PROPERTY(bool isStopped READ isStopped NOTIFY changed)

public:
    QString subtitle() const;
    QString blockedCount() const;
    QString goneCount() const;
    QString queued() const;
    QStringList blocked() const { return m_blocked; }
    QStringList gone() const { return m_gone; }
    QVariantList recentChecks() const;
    bool offersRestart() const;
    bool isPaused() const;
    bool isStopped() const;

    /// "Resume" in a state that needs a restart, else the pause switch.
    Q_INVOKABLE void run();
    Q_INVOKABLE void recheckGone();
    Q_INVOKABLE void cancel();

signals:
    /// Only when a list itself changes, so that a chip's own changes do not rebuild it.
    void listsChanged();

protected:
    void attached() override;
    void update() override;

private:
    QStringList m_blocked;
    QStringList m_gone;
    int m_blockedTotal = 0;
    int m_goneTotal = 0;
};

/// The watch of the account's own counts between syncs: the latest counts and their changes, the checks' chart, the
/// baseline, the problem and the own handle.
class IGWatchPanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString followersNow READ followersNow NOTIFY changed)
    Q_PROPERTY(QString followersDelta READ followersDelta NOTIFY changed)
    /// "gained", "lost" or "primary".
    Q_PROPERTY(QString followersTone READ followersTone NOTIFY changed)
    Q_PROPERTY(QString followingDelta READ followingDelta NOTIFY changed)
    /// Follower counts of the checks that have one, oldest first, with their times (`value`, `label`).
    Q_PROPERTY(QVariantList points READ points NOTIFY changed)
    /// About three marks along the time axis, evenly spaced from the first check to the last (`at`, a fraction of
    /// the axis, and `label`, the time of day); marks that would read alike are left out.
    Q_PROPERTY(QVariantList timeMarks READ timeMarks NOTIFY changed)
    /// None: -1.
    Q_PROPERTY(double baselineFollowers READ baselineFollowers NOTIFY changed)
    Q_PROPERTY(QString baselineNote READ baselineNote NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(QString handle READ handle NOTIFY changed)
    Q_PROPERTY(QString ownUsername READ ownUsername NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)

public:
    QString subtitle() const;
    QString followersNow() const;
    QString followersDelta() const;
    QString followersTone() const;
    QString followingDelta() const;
    QVariantList points() const;
    QVariantList timeMarks() const;
    double baselineFollowers() const;
    QString baselineNote() const;
    QString problem() const;
    QString handle() const;
    QString ownUsername() const;
    bool checking() const;
    bool syncing() const;

    Q_INVOKABLE void checkNow();
    /// Stored as typed.
    Q_INVOKABLE void setHandle(const QString& username);

protected:
    void attached() override;
};

/// The follow and unfollow queue: its state, the day's limit, what waits and what failed.
class IGActionQueuePanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString halted READ halted NOTIFY changed)
    Q_PROPERTY(QString todayLine READ todayLine NOTIFY changed)
    Q_PROPERTY(double todayProgress READ todayProgress NOTIFY changed)
    /// `username`, `detail`, `tone` and `running` for each queued action, in order.
    Q_PROPERTY(QVariantList queued READ queued NOTIFY changed)
    /// `username` and `detail` for each failure.
    Q_PROPERTY(QVariantList failures READ failures NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)

public:
    QString subtitle() const;
    QString halted() const;
    QString todayLine() const;
    double todayProgress() const;
    QVariantList queued() const;
    QVariantList failures() const;
    bool isPaused() const;

    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void remove(const QString& username);
    Q_INVOKABLE void retry(const QString& username);
    Q_INVOKABLE void dismiss(const QString& username);

protected:
    void attached() override;
};
