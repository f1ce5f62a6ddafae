#pragma once

#include "Views/Base/AccountViewModel.h"

/// The handle, marks and display name of one account, as `IGNameLabel` and `IGAccountMarks` show them.
class IGNameLabelModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// Empty when the profile has no name beyond white space, or there is no profile.
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(bool hasDisplayName READ hasDisplayName NOTIFY changed)
    Q_PROPERTY(bool verified READ verified NOTIFY changed)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY changed)
    Q_PROPERTY(QString verifiedTitle READ verifiedTitle NOTIFY changed)
    Q_PROPERTY(QString verifiedText READ verifiedText NOTIFY changed)
    Q_PROPERTY(QString privateTitle READ privateTitle NOTIFY changed)
    Q_PROPERTY(QString privateText READ privateText NOTIFY changed)

public:
    QString displayName() const { return m_displayName; }
    bool hasDisplayName() const { return !m_displayName.isEmpty(); }
    bool verified() const { return m_verified; }
    bool isPrivate() const { return m_private; }
    QString verifiedTitle() const;
    QString verifiedText() const;
    QString privateTitle() const;
    QString privateText() const;

protected:
    void attached() override;
    void update() override;

private:
    Use<IGProfileDirectory> m_directory{this};

    QString m_displayName;
    bool m_verified = false;
    bool m_private = false;
};
