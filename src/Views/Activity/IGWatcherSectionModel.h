#pragma once

#include "Views/Base/ViewModel.h"

/// The background work in a few rows: photos, pending lookups, the quick check with its baseline and problem.
class IGWatcherSectionModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString photos READ photos NOTIFY changed)
    Q_PROPERTY(QString pending READ pending NOTIFY changed)
    Q_PROPERTY(QString checkText READ checkText NOTIFY changed)
    Q_PROPERTY(QString baselineText READ baselineText NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(QString handle READ handle NOTIFY changed)
    Q_PROPERTY(QString ownUsername READ ownUsername NOTIFY changed)

public:
    QString photos() const;
    QString pending() const;
    QString checkText() const;
    QString baselineText() const;
    QString problem() const;
    bool checking() const;
    QString handle() const;
    QString ownUsername() const;

    Q_INVOKABLE void checkNow();
    /// Stored as typed, even when unchanged.
    Q_INVOKABLE void setHandle(const QString& username);

protected:
    void attached() override;

private:
    Use<IGProfileDirectory> m_directory{this};
    Use<IGProfileFetcher> m_profileFetcher{this};
    Use<IGWatcher> m_watcher{this};
};
