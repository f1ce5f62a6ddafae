#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <deque>
#include <optional>

/// An account as the stand-in service knows it. Relations hold ids, so changing `username` is a rename.
struct StandInAccount {
    QString id;
    QString username;
    QString fullName;
    QString biography;
    QString externalUrl;
    QString category;
    bool isPrivate = false;
    bool isVerified = false;
    bool isBusiness = false;
    bool hasPhoto = true;
    /// Deleted or deactivated: in no list, and without a page.
    bool isGone = false;
    int posts = 0;
    /// What the profile shows, when it should not be the length of the list.
    std::optional<int> shownFollowers;
    std::optional<int> shownFollowing;

    /// In the order in which they are served.
    QStringList followers;
    QStringList following;
    /// Those who have asked to follow this private account.
    QSet<QString> requests;
    /// Those whom this account has blocked. It looks gone to them, but not to a visitor without a session.
    QSet<QString> blocked;

    int followerCount() const { return shownFollowers.value_or(int(followers.size())); }
    int followingCount() const { return shownFollowing.value_or(int(following.size())); }
    bool follows(const StandInAccount& other) const { return following.contains(other.id); }

    /// `viewer` is null for a visitor without a session.
    bool isVisibleTo(const StandInAccount* viewer) const;
    bool showsListsTo(const StandInAccount& viewer) const;
};

/// Everyone on the stand-in service. References to accounts stay valid.
class StandInAccounts {
public:
    StandInAccounts();

    /// The user, "me.myself" with id "1000", as whom every login succeeds.
    StandInAccount& me() { return m_accounts.front(); }

    /// The account of that name, made if there is none.
    StandInAccount& operator[](const QString& username);

    /// Makes "prefix001", "prefix002"…
    QList<StandInAccount*> addMany(const QString& prefix, int count);

    /// Null when there is none. Names compare without regard to case.
    StandInAccount* named(QStringView username);
    StandInAccount* withId(const QString& id) const { return m_byId.value(id); }

    std::deque<StandInAccount>& all() { return m_accounts; }

    static void follow(StandInAccount& follower, StandInAccount& followed);
    static void unfollow(StandInAccount& follower, StandInAccount& followed);

    /// Ends both relations too.
    static void block(StandInAccount& blocker, StandInAccount& blocked);

private:
    StandInAccount& add(const QString& username);

    std::deque<StandInAccount> m_accounts;
    QHash<QString, StandInAccount*> m_byId;
};
