#pragma once

#include "Platform/Cancellation.h"
#include "Views/Base/ViewModel.h"

/// The account section: the session with log-in and log-out, and the user's own handle. Made anew each time the
/// section is shown, which reads the session and the stored handle again.
class IGAccountSettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// "unknown" until the session has been read, then "in" or "out".
    Q_PROPERTY(QString loginState READ loginState NOTIFY changed)
    Q_PROPERTY(QString sessionText READ sessionText NOTIFY changed)
    Q_PROPERTY(QString storedHandle READ storedHandle NOTIFY changed)

public:
    QString loginState() const;
    QString sessionText() const;
    QString storedHandle() const;

    /// Return in the handle field: stores the text without its at signs, and nothing else changed.
    Q_INVOKABLE void saveHandle(const QString& draft);
    Q_INVOKABLE void logOut();
    /// The log-in sheet was closed, however: the session is read again and a lookup that waited for it goes on.
    Q_INVOKABLE void loginClosed();

protected:
    void attached() override;

private:
    Use<IGWeb> m_web{this};
    Use<IGProfileFetcher> m_profileFetcher{this};
    Use<IGWatcher> m_watcher{this};

    void readSession();

    std::optional<bool> m_loggedIn;
    TaskScope m_tasks;
};
