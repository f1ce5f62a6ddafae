#pragma once

#include "Views/Base/ViewModel.h"

#include <QVariantList>

/// The starred accounts as cards: the relation with each, its follower count, its newest change and the note.
class IGWatchlistPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// Trimmed, in lower case and without "@"; empty for every starred account.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /// "empty" (nobody starred), "none" (the search matched nobody) or "cards".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    /// Of { username, lost, follows, followed, count, change, changeSymbol, changeColor, changeDay, note }: `follows`
    /// and `followed` are pills of { text, symbol, color }.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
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
    QVariantList cards() const { return m_cards; }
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
    QVariantList m_cards;
};
