#pragma once

#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"

#include "Platform/Cancellation.h"

#include <QVariantList>

/// An account in one of the panels' short lists, with a line about it in the colour of `tone`.
struct IGPanelRow {
    Q_GADGET
    QML_VALUE_TYPE(panelRow)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(bool running MEMBER running)
    Q_PROPERTY(QString error MEMBER error)

public:
    QString username;
    QString detail;
    /// "gained", "lost" or "secondary".
    QString tone;
    /// Of the queue: the account that it works on now, and the error of its latest try.
    bool running = false;
    QString error;

    bool operator==(const IGPanelRow&) const = default;
};

/// One week's bar of the refreshes that fall due.
struct IGDueWeek {
    Q_GADGET
    QML_VALUE_TYPE(dueWeek)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString figure MEMBER figure)
    Q_PROPERTY(double share MEMBER share)

public:
    QString label;
    /// The count, grouped.
    QString figure;
    /// The count as a share of the week with most, for the bar's height.
    double share = 0;

    bool operator==(const IGDueWeek&) const = default;
};

/// A point of a chart as fractions of its plot: `x` from the left, `y` from the top.
struct IGChartPoint {
    Q_GADGET
    QML_VALUE_TYPE(chartPoint)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)

public:
    double x = 0;
    double y = 0;

    bool operator==(const IGChartPoint&) const = default;
};

/// A mark along a chart's time axis: `at`, a fraction of the axis, and the time it reads.
struct IGTimeMark {
    Q_GADGET
    QML_VALUE_TYPE(timeMark)
    Q_PROPERTY(double at MEMBER at)
    Q_PROPERTY(QString label MEMBER label)

public:
    double at = 0;
    QString label;

    bool operator==(const IGTimeMark&) const = default;
};

/// The watch chart's curve and rule placed on its plot: time across, the count upwards, over a range that holds
/// every count and the rule.
struct IGWatchScale {
    struct Check {
        Instant at;
        qint64 followers = 0;
    };

    /// Needs two checks or more; with fewer the curve is empty.
    static IGWatchScale of(const QList<Check>& checks, std::optional<qint64> rule);

    QList<IGChartPoint> curve;
    /// The rule's height as a fraction from the top; -1 for none.
    double ruleY = -1;
};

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
    /// The coming five weeks; empty when nothing falls due.
    Q_PROPERTY(QList<IGDueWeek> dueWeeks READ dueWeeks NOTIFY changed)
    Q_PROPERTY(QList<IGPanelRow> topGrowers READ topGrowers NOTIFY listsChanged)
    Q_PROPERTY(QList<IGPanelRow> recentReads READ recentReads NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)

public:
    QString subtitle() const;
    QString freshText() const;
    QString neverText() const;
    QString readNowText() const;
    double progress() const;
    QList<IGDueWeek> dueWeeks() const;
    QList<IGPanelRow> topGrowers() const { return m_topGrowers; }
    QList<IGPanelRow> recentReads() const;
    bool isPaused() const;

    Q_INVOKABLE void togglePause();

signals:
    /// Only when the list itself changes, so that a row's own changes do not rebuild it.
    void listsChanged();

protected:
    void attached() override;
    void update() override;

private:
    QList<IGPanelRow> m_topGrowers;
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
    /// The follower counts of the checks that have one, oldest first; empty with fewer than two.
    Q_PROPERTY(QList<IGChartPoint> curve READ curve NOTIFY changed)
    Q_PROPERTY(bool hasCurve READ hasCurve NOTIFY changed)
    /// The count read right after the latest sync, on the same scale; -1 for none or without a curve.
    Q_PROPERTY(double ruleY READ ruleY NOTIFY changed)
    /// About three marks along the time axis, evenly spaced from the first check to the last; marks that would read
    /// alike are left out.
    Q_PROPERTY(QList<IGTimeMark> timeMarks READ timeMarks NOTIFY changed)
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
    QList<IGChartPoint> curve() const { return scale().curve; }
    bool hasCurve() const { return !curve().isEmpty(); }
    double ruleY() const { return scale().ruleY; }
    QList<IGTimeMark> timeMarks() const;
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

private:
    IGWatchScale scale() const;
};

/// The follow and unfollow queue: its state, the day's limit, what waits and what failed.
class IGActionQueuePanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString halted READ halted NOTIFY changed)
    Q_PROPERTY(QString todayLine READ todayLine NOTIFY changed)
    Q_PROPERTY(double todayProgress READ todayProgress NOTIFY changed)
    /// The queued actions in order; the running one's detail begins with "now".
    Q_PROPERTY(QList<IGPanelRow> queued READ queued NOTIFY changed)
    /// The failures, with the problem as the detail.
    Q_PROPERTY(QList<IGPanelRow> failures READ failures NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)

public:
    QString subtitle() const;
    QString halted() const;
    QString todayLine() const;
    double todayProgress() const;
    QList<IGPanelRow> queued() const;
    QList<IGPanelRow> failures() const;
    bool isPaused() const;

    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void remove(const QString& username);
    Q_INVOKABLE void retry(const QString& username);
    Q_INVOKABLE void dismiss(const QString& username);

protected:
    void attached() override;
};
