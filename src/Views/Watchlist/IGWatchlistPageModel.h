#pragma once

#include "Views/Base/ViewModel.h"

/// How one side of the relation stands: `color` is a token's name for `DSTheme.color`.
struct IGWatchPill {
    Q_GADGET
    QML_VALUE_TYPE(watchPill)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString color MEMBER color)

public:
    QString text;
    QString symbol;
    QString color;

    bool operator==(const IGWatchPill&) const = default;
};

/// A starred account's card.
struct IGWatchCardData {
    Q_GADGET
    QML_VALUE_TYPE(watchCard)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(bool lost MEMBER lost)
    Q_PROPERTY(IGWatchPill follows MEMBER follows)
    Q_PROPERTY(IGWatchPill followed MEMBER followed)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QString changeSymbol MEMBER changeSymbol)
    Q_PROPERTY(QString changeColor MEMBER changeColor)
    Q_PROPERTY(QString changeDay MEMBER changeDay)
    Q_PROPERTY(QString note MEMBER note)

public:
    QString username;
    /// The newest change is that the account stopped following, and it still does not follow.
    bool lost = false;
    /// Whether the account follows the user, and whether the user follows it.
    IGWatchPill follows;
    IGWatchPill followed;
    /// "1.2K fol."; empty without a stored count.
    QString count;
    /// The newest change, its symbol, its colour's token and "· Mar 1"; all empty without one.
    QString change;
    QString changeSymbol;
    QString changeColor;
    QString changeDay;
    QString note;

    bool operator==(const IGWatchCardData&) const = default;
};

/// The starred accounts as cards: the relation with each, its follower count, its newest change and the note.
class IGWatchlistPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// Trimmed, in lower case and without "@"; empty for every starred account.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /// "empty" (nobody starred), "none" (the search matched nobody) or "cards".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QList<IGWatchCardData> cards READ cards NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString findText READ findText NOTIFY changed)
    Q_PROPERTY(QString noneTitle READ noneTitle NOTIFY changed)
    Q_PROPERTY(QString noneText READ noneText NOTIFY changed)

public:
    QString query() const { return m_query; }
    void setQuery(const QString& query)
    {
        if (setInput(m_query, query))
            emit queryChanged();
    }

    QString state() const;
    QList<IGWatchCardData> cards() const { return m_cards; }
    QString emptyTitle() const;
    QString emptyText() const;
    QString findText() const;
    QString noneTitle() const;
    QString noneText() const;
    /// The usernames shown, the most recently starred first.
    QStringList usernames() const;

signals:
    void queryChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGWatchlist> m_watchlist{this};
    Use<IGProfileDirectory> m_directory{this};

    QString m_query;
    QList<IGWatchCardData> m_cards;
};
