#pragma once

#include "Views/Base/ViewModel.h"

struct IGTrackedAccount;

/// One tracked account's card: who it is, the length of its lists, what it did in the last seven days, and where its
/// reads stand.
class IGTrackedCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString accountID READ accountID WRITE setAccountID NOTIFY accountIDChanged)

    Q_PROPERTY(QString username READ username NOTIFY changed)
    Q_PROPERTY(QString handle READ handle NOTIFY changed)
    /// "—" when there is none.
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)

    Q_PROPERTY(QString followingFigure READ followingFigure NOTIFY changed)
    Q_PROPERTY(QString followersFigure READ followersFigure NOTIFY changed)
    Q_PROPERTY(QString followingLabel READ followingLabel NOTIFY changed)
    Q_PROPERTY(QString followersLabel READ followersLabel NOTIFY changed)
    /// Empty when there is no such event in the last seven days.
    Q_PROPERTY(QString gainedPill READ gainedPill NOTIFY changed)
    Q_PROPERTY(QString gainedTip READ gainedTip NOTIFY changed)
    Q_PROPERTY(QString lostPill READ lostPill NOTIFY changed)
    Q_PROPERTY(QString lostTip READ lostTip NOTIFY changed)

    /// "progress", "error", "warning", "checked" or "first".
    Q_PROPERTY(QString statusKind READ statusKind NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    /// After the last read, "· next " and when; empty when no read is due by itself.
    Q_PROPERTY(QString nextText READ nextText NOTIFY changed)
    Q_PROPERTY(bool hasProgressBar READ hasProgressBar NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    /// "lost" for an error, "amber" while read, otherwise "plain".
    Q_PROPERTY(QString tint READ tint NOTIFY changed)

    Q_PROPERTY(QStringList menu READ menu NOTIFY changed)

public:
    const QString& accountID() const { return m_accountID; }
    void setAccountID(const QString& id);

    QString username() const;
    QString handle() const;
    QString fullName() const;
    bool isPrivate() const;
    bool running() const;

    QString followingFigure() const;
    QString followersFigure() const;
    static QString followingLabel();
    static QString followersLabel();
    QString gainedPill() const;
    static QString gainedTip();
    QString lostPill() const;
    static QString lostTip();

    QString statusKind() const;
    QString statusText() const;
    QString nextText() const;
    bool hasProgressBar() const;
    double progress() const;
    QString tint() const;

    /// "Check now", "Open profile on Instagram" and "Stop tracking", in that order.
    static QStringList menu();
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void stopTracking();

signals:
    void accountIDChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<const ServiceAddress> m_service{this};
    Use<Desktop> m_desktop{this};
    Use<IGTrackedSync> m_tracked{this};

    const IGTrackedAccount* account() const;

    QString m_accountID;
    int m_followed = 0;
    int m_unfollowed = 0;
};
