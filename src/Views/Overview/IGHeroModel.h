#pragma once

#include "Instagram/History/IGInsights.h"
#include "Views/Base/ViewModel.h"

#include <QVariantList>

/// A figure under the followers: an empty change shows none, a negative progress no bar.
struct IGHeroFigure {
    Q_GADGET
    QML_VALUE_TYPE(heroFigure)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(double progress MEMBER progress)

public:
    QString title;
    QString value;
    QString change;
    double progress = -1;

    bool operator==(const IGHeroFigure&) const = default;
};

/// What the latest comparison found, on a capsule: `color` is a token's name or empty for white, `tab` is -1 for none.
struct IGHeroNote {
    Q_GADGET
    QML_VALUE_TYPE(heroNote)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(int tab MEMBER tab)

public:
    QString text;
    QString icon;
    QString color;
    int tab = -1;

    bool operator==(const IGHeroNote&) const = default;
};

/// The figures of the large card at the top of the overview: the followers of the newest snapshot and their change,
/// the following, mutual and reciprocity figures, and what the latest comparison found.
class IGHeroModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString updateText READ updateText NOTIFY changed)
    Q_PROPERTY(QString followersTitle READ followersTitle NOTIFY changed)
    Q_PROPERTY(QString followersValue READ followersValue NOTIFY changed)
    Q_PROPERTY(bool hasFollowersDelta READ hasFollowersDelta NOTIFY changed)
    Q_PROPERTY(int followersDelta READ followersDelta NOTIFY changed)
    /// Three `IGHeroFigure`s, for a `ValueRows`.
    Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
    /// Of `IGHeroNote`, for a `ValueRows`.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    /// The backdrop's dots: who left and who came, no more than it draws, the losses first.
    Q_PROPERTY(QStringList lostBlips READ lostBlips NOTIFY changed)
    Q_PROPERTY(QStringList gainedBlips READ gainedBlips NOTIFY changed)
    Q_PROPERTY(QString refreshText READ refreshText NOTIFY changed)
    Q_PROPERTY(QString refreshTip READ refreshTip NOTIFY changed)

public:
    /// For a test: the insights to read in place of the store's.
    void setInsights(IGInsightsPtr insights);

    QString updateText() const;
    QString followersTitle() const;
    QString followersValue() const;
    bool hasFollowersDelta() const { return followersChange().has_value(); }
    int followersDelta() const { return followersChange().value_or(0); }
    QVariantList stats() const;
    QVariantList chips() const;
    QStringList lostBlips() const;
    QStringList gainedBlips() const;
    QString refreshText() const;
    QString refreshTip() const;

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};

    const IGSnapshot* snapshot() const;
    const IGSnapshot* previous() const;
    std::optional<Instant> previousFollowersDate() const;
    std::optional<Instant> previousFollowingDate() const;
    std::optional<int> followersChange() const;

    IGInsightsPtr m_insights = std::make_shared<const IGInsights>();
    bool m_ownInsights = false;
};
