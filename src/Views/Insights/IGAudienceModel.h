#pragma once

#include "Views/Base/IGPersonRemark.h"
#include "Views/Base/ViewModel.h"

#include <QList>

/// A share of the known followers on a tile, which narrows the followers list to that kind: `color` is a token, by
/// its name or as a `DSColor`, and `filter` an `IGKindFilter`.
struct IGAudienceTile {
    Q_GADGET
    QML_VALUE_TYPE(audienceTile)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QVariant color MEMBER color)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tip MEMBER tip)
    Q_PROPERTY(int filter MEMBER filter)

public:
    QString symbol;
    QVariant color;
    QString value;
    QString name;
    QString tip;
    int filter = 0;

    bool operator==(const IGAudienceTile&) const = default;
};

/// The largest accounts on one side, under a heading, in `color` (a token's name), with a note below them.
struct IGAudienceGroup {
    Q_GADGET
    QML_VALUE_TYPE(audienceGroup)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QList<IGPersonRemark> rows MEMBER rows)
    Q_PROPERTY(QString note MEMBER note)

public:
    QString title;
    QString color;
    QList<IGPersonRemark> rows;
    /// Empty for none.
    QString note;

    bool operator==(const IGAudienceGroup&) const = default;
};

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
    /// Three tiles while any profile is known.
    Q_PROPERTY(QList<IGAudienceTile> tiles READ tiles NOTIFY changed)
    /// The largest followers, then the largest of those who left.
    Q_PROPERTY(QList<IGAudienceGroup> groups READ groups NOTIFY changed)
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
    QList<IGAudienceTile> tiles() const;
    QList<IGAudienceGroup> groups() const;
    /// The largest followers.
    const QList<IGPersonRemark>& top() const { return m_top; }
    /// The largest of those who left.
    const QList<IGPersonRemark>& lostTop() const { return m_lostTop; }
    /// Empty when none of those who left is gone.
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
    QList<IGPersonRemark> m_top;
    QList<IGPersonRemark> m_lostTop;
};
