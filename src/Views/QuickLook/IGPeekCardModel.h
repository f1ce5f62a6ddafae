#pragma once

#include "Views/Base/AccountViewModel.h"

#include <QDateTime>

/// What the peek card says of one account: its relation to the user, whether the follow control shows, and the
/// date of the newest snapshot for that control.
class IGPeekCardModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool youFollow READ youFollow NOTIFY changed)
    /// The follow control keeps its place but is not there for someone with no relation to the user.
    Q_PROPERTY(bool showsFollow READ showsFollow NOTIFY changed)
    /// Invalid when there are no snapshots.
    Q_PROPERTY(QDateTime since READ since NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString openSheetText READ openSheetText NOTIFY changed)
    Q_PROPERTY(QString browserText READ browserText NOTIFY changed)
    Q_PROPERTY(QString closeTip READ closeTip NOTIFY changed)

public:
    bool youFollow() const { return m_youFollow; }
    bool showsFollow() const { return m_youFollow || m_followsYou; }
    QDateTime since() const { return m_since; }
    QString hint() const;
    QString openSheetText() const;
    QString browserText() const;
    QString closeTip() const;

    /// The account's page on the service, in the user's browser.
    Q_INVOKABLE void openInBrowser();

protected:
    void attached() override;
    void update() override;

private:
    Use<const ServiceAddress> m_service{this};
    Use<Desktop> m_desktop{this};
    Use<InstagramStore> m_store{this};

    bool m_youFollow = false;
    bool m_followsYou = false;
    QDateTime m_since;
};
