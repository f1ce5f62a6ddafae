#pragma once

#include "Views/Activity/IGPanelRow.h"
#include "Views/Base/ViewModel.h"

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
    Use<IGProfileDirectory> m_directory{this};
    Use<IGCountsWorker> m_counts{this};

    QList<IGPanelRow> m_topGrowers;
};
