#pragma once

#include "Views/Base/ViewModel.h"

/// A view model of one account, named by the view that shows it.
class AccountViewModel : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString handle READ handle NOTIFY usernameChanged)
    /// Whether there is an account: a test of the username in QML took a string of the script engine's.
    Q_PROPERTY(bool hasUsername READ hasUsername NOTIFY usernameChanged)

public:
    using ViewModel::ViewModel;

    QString username() const { return m_username; }
    void setUsername(const QString& username)
    {
        if (setInput(m_username, username))
            emit usernameChanged();
    }

    QString handle() const { return u"@"_s + m_username; }
    bool hasUsername() const { return !m_username.isEmpty(); }

signals:
    void usernameChanged();

protected:
    QString m_username;
};
