#pragma once

#include "Instagram/People/PendingAvatars.h"
#include "Platform/Clock.h"

#include <QObject>

class AvatarCache;
class Settings;

/// Downloads the missing and outdated photos in the background, and tells how far it is.
class IGAvatarPrefetch : public QObject {
    Q_OBJECT

public:
    /// Asks for the first pass shortly after start-up.
    IGAvatarPrefetch(AvatarCache& cache, Settings& settings, Clock& clock);

    /// The stored switch. Turning it on asks for a pass and turning it off cancels, whoever writes the setting.
    bool isEnabled() const;
    void setEnabled(bool isEnabled);

    /// Starts a pass, or has one more follow the pass that is running. Does nothing while switched off.
    void request();
    void cancel();

    /// Of the running pass; both are 0 when there is none.
    int total() const { return m_pass.total; }
    int done() const { return m_pass.done; }

    /// The latest downloads, newest first, and the number since launch: also those that a view asked for.
    const QStringList& recent() const { return m_recent; }
    int downloadedThisSession() const { return m_downloadedThisSession; }

signals:
    void enabledChanged();
    /// At once when a pass begins or ends; the downloads in between are told together, a little later.
    void progressChanged();

private:
    struct Pass {
        int total = 0;
        int taken = 0;
        int done = 0;
        int failsInARow = 0;
        int workers = 0;
        bool isAskedAgain = false;
        std::optional<PendingAvatars::Place> place;
    };

    void followSetting(const QString& name);
    void didDownload(const QString& username);
    void noteProgress();
    void tellProgress();
    bool beginPass();
    bool startPass();
    QCoro::Task<> work(std::stop_token stop);
    std::optional<QString> takeNext();
    void endPass();

    AvatarCache& m_cache;
    Settings& m_settings;
    Pass m_pass;
    QStringList m_recent;
    int m_downloadedThisSession = 0;
    bool m_isPreparing = false;
    Alarm m_firstPass;
    Alarm m_progressNote;
    TaskScope m_tasks;
};
