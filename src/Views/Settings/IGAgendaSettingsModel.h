/*
 * Presents the schedule as plain values, with setters for those that the user may change. A choice
 * from a list comes as a pair: the labels, and an index into them. The properties share one
 * `changed` signal, so a single refresh makes QML read them all again. The class holds no values
 * of its own, only its links to the settings and the engines.
 */
#pragma once

#include "Views/Base/ViewModel.h"

#include <QStringList>

/// The schedule section: when each background engine works. Every change goes to the engine's own setter, or to the
/// setting that the engine reads, at once.
class IGAgendaSettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QStringList syncOptions READ syncOptions NOTIFY changed)
    Q_PROPERTY(int syncIndex READ syncIndex WRITE setSyncIndex NOTIFY changed)
    Q_PROPERTY(bool showsSyncScope READ showsSyncScope NOTIFY changed)
    Q_PROPERTY(QStringList scopeOptions READ scopeOptions NOTIFY changed)
    Q_PROPERTY(int syncScopeIndex READ syncScopeIndex WRITE setSyncScopeIndex NOTIFY changed)
    Q_PROPERTY(bool resumeSync READ resumeSync WRITE setResumeSync NOTIFY changed)
    Q_PROPERTY(QStringList quickCheckOptions READ quickCheckOptions NOTIFY changed)
    Q_PROPERTY(int quickCheckIndex READ quickCheckIndex WRITE setQuickCheckIndex NOTIFY changed)
    Q_PROPERTY(bool checkAfterSync READ checkAfterSync WRITE setCheckAfterSync NOTIFY changed)
    Q_PROPERTY(bool quickChecksOn READ quickChecksOn NOTIFY changed)

    Q_PROPERTY(bool automaticReads READ automaticReads WRITE setAutomaticReads NOTIFY changed)
    Q_PROPERTY(bool trackedPaused READ trackedPaused WRITE setTrackedPaused NOTIFY changed)
    Q_PROPERTY(QStringList trackedIntervalOptions READ trackedIntervalOptions NOTIFY changed)
    Q_PROPERTY(int trackedIntervalIndex READ trackedIntervalIndex WRITE setTrackedIntervalIndex NOTIFY changed)
    Q_PROPERTY(bool readNewImmediately READ readNewImmediately WRITE setReadNewImmediately NOTIFY changed)
    Q_PROPERTY(bool followBoth READ followBoth WRITE setFollowBoth NOTIFY changed)
    Q_PROPERTY(QStringList paceOptions READ paceOptions NOTIFY changed)
    Q_PROPERTY(int paceIndex READ paceIndex WRITE setPaceIndex NOTIFY changed)
    Q_PROPERTY(QString paceCaption READ paceCaption NOTIFY changed)
    Q_PROPERTY(bool showsNewAccountsWait READ showsNewAccountsWait NOTIFY changed)

    Q_PROPERTY(bool updateCounts READ updateCounts WRITE setUpdateCounts NOTIFY changed)
    Q_PROPERTY(QStringList refreshOptions READ refreshOptions NOTIFY changed)
    Q_PROPERTY(int refreshIndex READ refreshIndex WRITE setRefreshIndex NOTIFY changed)
    Q_PROPERTY(bool prioritizeVisible READ prioritizeVisible WRITE setPrioritizeVisible NOTIFY changed)

    Q_PROPERTY(bool checkProfiles READ checkProfiles WRITE setCheckProfiles NOTIFY changed)
    Q_PROPERTY(bool prefetchPhotos READ prefetchPhotos WRITE setPrefetchPhotos NOTIFY changed)
    Q_PROPERTY(bool resumeActions READ resumeActions WRITE setResumeActions NOTIFY changed)

public:
    /// "Only when I ask", "Every 45 min", "Every 1h", "Every day".
    static QString quickCheckLabel(int minutes);

    QStringList syncOptions() const;
    // -1 when the stored interval is not among `syncOptions`.
    int syncIndex() const;
    // An index outside the list changes nothing, and the same holds for the other index setters.
    void setSyncIndex(int index);
    bool showsSyncScope() const;
    QStringList scopeOptions() const;
    // Gives no -1: an unknown stored scope counts as both.
    int syncScopeIndex() const;
    void setSyncScopeIndex(int index);
    bool resumeSync() const;
    void setResumeSync(bool on);
    QStringList quickCheckOptions() const;
    // -1 when the watcher's interval is not on offer.
    int quickCheckIndex() const;
    void setQuickCheckIndex(int index);
    bool checkAfterSync() const;
    void setCheckAfterSync(bool on);
    bool quickChecksOn() const;

    bool automaticReads() const;
    void setAutomaticReads(bool on);
    // Separate from `automaticReads`: each has its own flag in the engine, and neither setter here
    // touches the other.
    bool trackedPaused() const;
    void setTrackedPaused(bool paused);
    QStringList trackedIntervalOptions() const;
    int trackedIntervalIndex() const;
    void setTrackedIntervalIndex(int index);
    bool readNewImmediately() const;
    void setReadNewImmediately(bool on);
    bool followBoth() const;
    void setFollowBoth(bool on);
    QStringList paceOptions() const;
    // The enum's own value, so it depends on the order of the cases.
    int paceIndex() const;
    void setPaceIndex(int index);
    QString paceCaption() const;
    // True while automatic reads are on but new accounts are not read at once.
    bool showsNewAccountsWait() const;

    bool updateCounts() const;
    // Takes the opposite of what the worker stores: true means not paused.
    void setUpdateCounts(bool on);
    QStringList refreshOptions() const;
    int refreshIndex() const;
    void setRefreshIndex(int index);
    bool prioritizeVisible() const;
    void setPrioritizeVisible(bool on);

    bool checkProfiles() const;
    // True lifts the user's pause on the fetcher, false sets it.
    void setCheckProfiles(bool on);
    bool prefetchPhotos() const;
    // Writes the setting only; no engine is called from here.
    void setPrefetchPhotos(bool on);
    bool resumeActions() const;
    void setResumeActions(bool on);

protected:
    // Subscribes to the engines and the settings, so that changes made elsewhere reach the
    // properties too.
    void attached() override;

private:
    // Read and written for the sync interval, its scope, the photo prefetch and both resume
    // switches; only read for the two paused flags.
    Use<Settings> m_settings{this};
    // Used for its change signal and to set the pause, whose state is read from `m_settings`.
    Use<IGProfileFetcher> m_profileFetcher{this};
    // The pause is set here but read from `m_settings`; the refresh days and the priority go
    // through the worker both ways.
    Use<IGCountsWorker> m_counts{this};
    Use<IGWatcher> m_watcher{this};
    Use<IGTrackedSync> m_tracked{this};
};
