/*
 * Holds the accounts and keeps both sides of each relation in step. Following, unfollowing and
 * blocking change the two accounts together, so one's following list and the other's followers
 * list agree as long as changes go through these functions.
 */
#include "support/Service/StandInAccounts.h"

#include "Platform/Literals.h"

bool StandInAccount::isVisibleTo(const StandInAccount* viewer) const
{
    return !isGone && !(viewer && blocked.contains(viewer->id));
}

bool StandInAccount::showsListsTo(const StandInAccount& viewer) const
{
    return !isPrivate || viewer.id == id || viewer.follows(*this);
}

StandInAccounts::StandInAccounts()
{
    // The user has to be the first account made, since me() returns the front of the deque.
    add(u"me.myself"_s).fullName = u"Me Myself"_s;
}

StandInAccount& StandInAccounts::operator[](const QString& username)
{
    StandInAccount* found = named(username);
    return found ? *found : add(username);
}

QList<StandInAccount*> StandInAccounts::addMany(const QString& prefix, int count)
{
    QList<StandInAccount*> added;
    for (int number = 1; number <= count; ++number)
        added.append(&add(prefix + QString::number(number).rightJustified(3, u'0')));
    return added;
}

StandInAccount* StandInAccounts::named(QStringView username)
{
    // Names are searched one by one and not indexed, so a username changed directly on an account
    // is found at once.
    const auto found = std::ranges::find_if(m_accounts, [username](const StandInAccount& account) {
        return account.username.compare(username, Qt::CaseInsensitive) == 0;
    });
    return found == m_accounts.end() ? nullptr : &*found;
}

void StandInAccounts::follow(StandInAccount& follower, StandInAccount& followed)
{
    // A pending request is dropped even if the relation exists already. The check after it keeps
    // ids from being listed twice, as unfollow removes just one entry.
    followed.requests.remove(follower.id);
    if (follower.follows(followed))
        return;
    follower.following.append(followed.id);
    followed.followers.append(follower.id);
}

void StandInAccounts::unfollow(StandInAccount& follower, StandInAccount& followed)
{
    followed.requests.remove(follower.id);
    follower.following.removeOne(followed.id);
    followed.followers.removeOne(follower.id);
}

void StandInAccounts::block(StandInAccount& blocker, StandInAccount& blocked)
{
    unfollow(blocker, blocked);
    unfollow(blocked, blocker);
    blocker.blocked.insert(blocked.id);
}

StandInAccount& StandInAccounts::add(const QString& username)
{
    // Adding at the end of a deque does not move its elements, so the pointers in m_byId and
    // references held elsewhere stay good.
    StandInAccount& account = m_accounts.emplace_back();
    // The new account is already counted, so the first id is 999 + 1 = 1000. Ids stay unique
    // because accounts are not taken out, only marked as gone.
    account.id = QString::number(999 + m_accounts.size());
    account.username = username;
    m_byId.insert(account.id, &account);
    return account;
}
