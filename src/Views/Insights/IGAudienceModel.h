#pragma once

#include "Views/Base/ViewModel.h"

#include <QVariantList>

/// What is known about the current followers and about those who left: how many profiles are known, the shares of
/// private, verified and business accounts, and the largest accounts on either side.
class IGAudienceModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int known READ known NOTIFY changed)
    /// The share of known profiles, from 0 to 1, and its text.
    Q_PROPERTY(double gauge READ gauge NOTIFY changed)
    Q_PROPERTY(QString gaugeText READ gaugeText NOTIFY changed)
    Q_PROPERTY(QString gaugeTip READ gaugeTip NOTIFY changed)
    /// Three of { symbol, color, value, name, tip, filter } while any profile is known.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString topTitle READ topTitle NOTIFY changed)
    /// Of { username, detail }.
    Q_PROPERTY(QVariantList top READ top NOTIFY changed)
    Q_PROPERTY(QString lostTitle READ lostTitle NOTIFY changed)
    Q_PROPERTY(QVariantList lostTop READ lostTop NOTIFY changed)
    /// Empty when none of those who left is gone.
    Q_PROPERTY(QString unavailableText READ unavailableText NOTIFY changed)
    /// Empty unless there are followers and none is known yet.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(int followersTab READ followersTab CONSTANT)

public:
    QString title() const;
    QString subtitle() const;
    int total() const { return m_total; }
    int known() const { return m_known; }
    double gauge() const;
    QString gaugeText() const;
    QString gaugeTip() const;
    QVariantList tiles() const;
    QString topTitle() const;
    QVariantList top() const { return m_top; }
    QString lostTitle() const;
    QVariantList lostTop() const { return m_lostTop; }
    QString unavailableText() const;
    QString hint() const;
    int followersTab() const;

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGProfileDirectory> m_directory{this};

    int m_total = 0;
    int m_known = 0;
    int m_private = 0;
    int m_verified = 0;
    int m_business = 0;
    int m_lostUnavailable = 0;
    QVariantList m_top;
    QVariantList m_lostTop;
};
