#pragma once

#include "Views/Base/ViewModel.h"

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
    Use<IGWatcher> m_watcher{this};
    Use<IGDirectDownloader> m_downloader{this};

    IGWatchScale scale() const;
};
