#pragma once

#include "Views/Base/IGPersonRemark.h"
#include "Views/Base/ViewModel.h"
#include "Views/Insights/ProfilesScan.h"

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
/// private, verified and business accounts, and the largest accounts on either side. A long list of followers is
/// counted on a worker, and the card keeps its figures until the new ones are counted.
class IGAudienceModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// False until the first count is done; the card shows only its title meanwhile.
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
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
    bool ready() const { return m_counts.value().has_value(); }
    QString title() const;
    QString subtitle() const;
    int total() const { return counts().total; }
    int known() const { return counts().known; }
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

    /// From this many followers on, they are counted on a worker.
    void setBackgroundFrom(qsizetype followers) { m_backgroundFrom = followers; }

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGProfileDirectory> m_directory{this};

    struct Counted {
        QString username;
        qint64 count = 0;

        bool operator==(const Counted&) const = default;
    };
    /// What the card shows, before it is put in words.
    struct Counts {
        int total = 0;
        int known = 0;
        int isPrivate = 0;
        int verified = 0;
        int business = 0;
        int lostUnavailable = 0;
        QList<Counted> top;
        QList<Counted> lostTop;

        bool operator==(const Counts&) const = default;
    };
    static Counts count(const IGInsights& insights, const IGProfileTable& profiles);
    const Counts& counts() const;
    /// The rows of the largest, in the current language.
    void describe();

    qsizetype m_backgroundFrom = 5'000;
    ProfilesScan<Counts> m_counts{&IGAudienceModel::count, [this] {
                                      describe();
                                      emit changed();
                                  }};
    QList<IGPersonRemark> m_top;
    QList<IGPersonRemark> m_lostTop;
};
