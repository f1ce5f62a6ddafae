#pragma once

#include "Views/Base/ViewModel.h"

#include <QStringList>

/// A person in a list peek: `detail` is the follower count, "1.2K fol.", or empty when none is stored.
struct IGPeekRow {
    Q_GADGET
    QML_VALUE_TYPE(peekRow)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString detail MEMBER detail)

public:
    QString username;
    QString detail;

    bool operator==(const IGPeekRow&) const = default;
};

/// The rows of a list peek: the first `limit` people with their follower counts, the count of all of them and the
/// footer that leads to the whole list.
class IGListPeekModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList usernames READ usernames WRITE setUsernames NOTIFY usernamesChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    /// Whether the caller can open the whole list.
    Q_PROPERTY(bool canSeeAll READ canSeeAll WRITE setCanSeeAll NOTIFY canSeeAllChanged)

    Q_PROPERTY(QList<IGPeekRow> rows READ rows NOTIFY changed)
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

    QList<IGPeekRow> rows() const { return m_rows; }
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
    QList<IGPeekRow> m_rows;
};
