#pragma once

#include "Views/Base/ViewModel.h"

/// Whose history the window holds: the user's own handle and follower count, above the sidebar.
class IGAccountHeaderModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString tip READ tip NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)

public:
    /// As the settings hold it; empty when the user has not set it.
    QString username() const;
    /// "@name", or "Quenlith".
    QString heading() const;
    /// "1,234 followers", or "Instagram Followers" while no followers list is known.
    QString detail() const;
    QString tip() const;
    /// "EN" or "PT".
    QString languageCode() const;

protected:
    void attached() override;

private:
    Use<Settings> m_settings{this};
    Use<InstagramStore> m_store{this};
    Use<IGWatcher> m_watcher{this};
};
