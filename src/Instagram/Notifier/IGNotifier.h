#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class Clock;
struct IGInsights;
class Notifications;
class Settings;

/// What one read of a tracked account found.
struct IGTrackedChanges {
    QString accountID;
    QString username;
    /// Whom the account began and stopped following, in the order of the events.
    QStringList followed;
    QStringList unfollowed;
    int newFollowers = 0;
    int lostFollowers = 0;
};

/// Tells the user, through the desktop, about followers who came or left and about tracked accounts.
class IGNotifier : public QObject {
    Q_OBJECT

public:
    IGNotifier(Settings& settings, const Clock& clock, Notifications& notifications);

    bool enabled() const;
    bool trackedEnabled() const;

    /// Whether the desktop can show notifications. There is no permission to ask for.
    bool available() const;

    /// Announces the newest change, at most once and only if it was imported just now.
    void insightsChanged(const IGInsights& insights, const std::function<bool(const QString& username)>& isWatched);

    void trackedChanged(const IGTrackedChanges& changes);

signals:
    void availableChanged();

private:
    Settings& m_settings;
    const Clock& m_clock;
    Notifications& m_notifications;
};
