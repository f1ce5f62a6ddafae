#pragma once

#include "Views/Base/ViewModel.h"

#include <QStringList>
#include <QVariantList>

/// The rows of a list peek: the first `limit` people with their follower counts, the count of all of them and the
/// footer that leads to the whole list.
class IGListPeekModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList usernames READ usernames WRITE setUsernames NOTIFY usernamesChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    /// Whether the caller can open the whole list.
    Q_PROPERTY(bool canSeeAll READ canSeeAll WRITE setCanSeeAll NOTIFY canSeeAllChanged)

    /// Of { username, detail }.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool showsFooter READ showsFooter NOTIFY changed)
    Q_PROPERTY(QString footerText READ footerText NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    QStringList usernames() const { return m_usernames; }
    void setUsernames(const QStringList& usernames)
    {
        if (setInput(m_usernames, usernames))
            emit usernamesChanged();
    }
    int limit() const { return m_limit; }
    void setLimit(int limit)
    {
        if (setInput(m_limit, limit))
            emit limitChanged();
    }
    bool canSeeAll() const { return m_canSeeAll; }
    void setCanSeeAll(bool canSeeAll)
    {
        if (setInput(m_canSeeAll, canSeeAll))
            emit canSeeAllChanged();
    }

    QVariantList rows() const { return m_rows; }
    QString countText() const;
    QString emptyText() const;
    bool showsFooter() const { return m_usernames.size() > m_limit || m_canSeeAll; }
    QString footerText() const;
    QString hint() const;

signals:
    void usernamesChanged();
    void limitChanged();
    void canSeeAllChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<IGProfileDirectory> m_directory{this};

    QStringList m_usernames;
    int m_limit = 12;
    bool m_canSeeAll = false;
    QVariantList m_rows;
};
