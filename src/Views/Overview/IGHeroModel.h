#pragma once

#include "Instagram/History/IGInsights.h"
#include "Views/Base/ViewModel.h"

#include <QVariantList>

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
    /// Three of { title, value, change, progress }: an empty change shows none, a negative progress no bar.
    Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
    /// Of { text, icon, color, tab }: `color` is a token's name or empty for white, `tab` is -1 for none.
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
