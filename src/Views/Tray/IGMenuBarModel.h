#pragma once

#include "Views/Base/ViewModel.h"

/// A figure of the latest change, in the colour of the token `tint` while `count` is not 0.
struct IGTrayStat {
    Q_GADGET
    QML_VALUE_TYPE(trayStat)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString tint MEMBER tint)

public:
    QString title;
    /// The count, its digits grouped.
    QString value;
    int count = 0;
    QString tint;

    bool operator==(const IGTrayStat&) const = default;
};

/// Someone who unfollowed at the latest change.
struct IGTrayUnfollower {
    Q_GADGET
    QML_VALUE_TYPE(trayUnfollower)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(bool isStarred MEMBER isStarred)

public:
    QString username;
    bool isStarred = false;

    bool operator==(const IGTrayUnfollower&) const = default;
};

/// What the tray icon and its panel show: the follower count, the latest change, who left and a running download.
class IGMenuBarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    /// The icon's symbol: whether the profile changed since the last sync.
    Q_PROPERTY(QString iconName READ iconName NOTIFY changed)
    Q_PROPERTY(bool profileChanged READ profileChanged NOTIFY changed)
    /// The compact count beside the icon; empty when none is known. A tray icon has no label, so it goes in the
    /// tooltip.
    Q_PROPERTY(QString labelNumber READ labelNumber NOTIFY changed)
    Q_PROPERTY(QString toolTip READ toolTip NOTIFY changed)

    Q_PROPERTY(QString followerCount READ followerCount NOTIFY changed)
    /// "+5 on profile"; empty without a change.
    Q_PROPERTY(QString profileDelta READ profileDelta NOTIFY changed)
    Q_PROPERTY(QString snapshotLine READ snapshotLine NOTIFY changed)
    Q_PROPERTY(bool hasChange READ hasChange NOTIFY changed)
    /// Lost, gained and not following back.
    Q_PROPERTY(QList<IGTrayStat> stats READ stats NOTIFY changed)
    /// The first five who unfollowed.
    Q_PROPERTY(QList<IGTrayUnfollower> unfollowers READ unfollowers NOTIFY changed)
    /// The backdrop's dots: who left and who came at the latest comparison.
    Q_PROPERTY(QStringList lostBlips READ lostBlips NOTIFY changed)
    Q_PROPERTY(QStringList gainedBlips READ gainedBlips NOTIFY changed)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY changed)
    Q_PROPERTY(QString syncLine READ syncLine NOTIFY changed)

public:
    QString iconName() const;
    /// The last quick check differs from the counts read right after the last sync.
    bool profileChanged() const;
    QString labelNumber() const;
    QString toolTip() const;
    QString followerCount() const;
    QString profileDelta() const;
    QString snapshotLine() const;
    bool hasChange() const;
    QList<IGTrayStat> stats() const;
    QList<IGTrayUnfollower> unfollowers() const;
    QStringList lostBlips() const;
    QStringList gainedBlips() const;
    bool isSyncing() const;
    QString syncLine() const;

protected:
    void attached() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGWatchlist> m_watchlist{this};
    Use<IGWatcher> m_watcher{this};
    Use<IGDirectDownloader> m_downloader{this};

    /// The follower count of the latest snapshot, when its followers were collected.
    std::optional<qint64> snapshotFollowers() const;
    /// The count beside the icon: the quick check's, else the latest snapshot's.
    std::optional<qint64> labelCount() const;
};
