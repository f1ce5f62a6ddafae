/*
 * Serves lookups of accounts: one by id, one by name and two searches. They are registered through
 * `apiRoute`, so `request.viewer` is set whenever a handler runs. Rows start from `userRow`, and
 * the fuller answers add counts and the viewer's relation to the account. Accounts that the viewer
 * may not see are left out of searches and reported just like missing ones.
 */
#include "support/Service/StandInService.h"

#include <QJsonArray>

namespace {

/// What the private API tells a viewer about another account.
QJsonObject userInfo(const StandInService& service, const StandInAccount& account, const StandInAccount& viewer)
{
    QJsonObject user = service.userRow(account);
    user[u"follower_count"] = account.followerCount();
    user[u"following_count"] = account.followingCount();
    // The direction matters: this tells whether the viewer follows the account, not the reverse.
    user[u"friendship_status"] = QJsonObject{{u"following"_s, viewer.follows(account)}};
    return user;
}

/// The visible accounts whose username contains the query, exact matches first.
QList<StandInAccount*> found(StandInService& service, const StandInRequest& request, const QString& query)
{
    QList<StandInAccount*> matches;
    for (StandInAccount& account : service.accounts.all()) {
        if (account.isVisibleTo(request.viewer) && account.username.contains(query, Qt::CaseInsensitive))
            matches.append(&account);
    }
    // Stable, so both groups keep the order of the accounts: for the query "anna", the names
    // "joanna", "anna", "annabel" become "anna", "joanna", "annabel".
    std::ranges::stable_partition(matches, [&query](const StandInAccount* account) {
        return account->username.compare(query, Qt::CaseInsensitive) == 0;
    });
    // Cut to ten after the partition, so that an exact match late among the accounts is not lost.
    return matches.mid(0, 10);
}

} // namespace

void addUserLookupRoutes(StandInService& service)
{
    service.apiRoute("GET", uR"(/api/v1/users/(\d+)/info/)"_s, [&service](const StandInRequest& request) {
        const StandInAccount* account = service.accounts.withId(request.captures[0]);
        if (!account || !account->isVisibleTo(request.viewer))
            return Reply::failure(404, u"User not found"_s);
        return Reply::json({{u"user"_s, userInfo(service, *account, *request.viewer)}, {u"status"_s, u"ok"_s}});
    });

    service.apiRoute("GET", u"/api/v1/web/search/topsearch/"_s, [&service](const StandInRequest& request) {
        QJsonArray users;
        // The size is read before the row is appended, so positions count from 0.
        for (const StandInAccount* account : found(service, request, request.query(u"query"_s)))
            users.append(QJsonObject{{u"position"_s, users.size()}, {u"user"_s, service.userRow(*account)}});
        return Reply::json({{u"users"_s, users}, {u"status"_s, u"ok"_s}});
    });

    service.apiRoute("GET", u"/api/v1/users/search/"_s, [&service](const StandInRequest& request) {
        QJsonArray users;
        for (const StandInAccount* account : found(service, request, request.query(u"q"_s)))
            users.append(userInfo(service, *account, *request.viewer));
        return Reply::json({{u"users"_s, users}, {u"status"_s, u"ok"_s}});
    });

    service.apiRoute("GET", u"/api/v1/users/web_profile_info/"_s, [&service](const StandInRequest& request) {
        const StandInAccount* account = service.accounts.named(request.query(u"username"_s));
        if (!account || !account->isVisibleTo(request.viewer))
            return Reply::failure(404, u"User not found"_s);
        QJsonObject user = service.userRow(*account);
        user[u"followed_by_viewer"] = request.viewer->follows(*account);
        // The two keys are easily swapped: `edge_follow` counts those whom the account follows,
        // `edge_followed_by` its followers.
        user[u"edge_follow"] = QJsonObject{{u"count"_s, account->followingCount()}};
        user[u"edge_followed_by"] = QJsonObject{{u"count"_s, account->followerCount()}};
        return Reply::json({{u"data"_s, QJsonObject{{u"user"_s, user}}}, {u"status"_s, u"ok"_s}});
    });
}
