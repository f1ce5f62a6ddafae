/*
 * Serves follower and following lists page by page as JSON. Each page that leaves accounts over
 * carries a cursor built from an offset into the id list, which the next request must send back
 * unchanged as max_id.
 */
#include "support/Service/StandInFaults.h"
#include "support/Service/StandInService.h"

#include <QJsonArray>

QString friendshipCursor(qsizetype offset)
{
    return QString::number(offset) + u"+/="_s;
}

namespace {

QString cursorAt(qsizetype offset)
{
    return friendshipCursor(offset);
}

Reply::Any listPage(StandInService& service, const StandInRequest& request)
{
    const StandInAccount* owner = service.accounts.withId(request.captures[0]);
    if (!owner || !owner->isVisibleTo(request.viewer))
        return Reply::failure(404, u"User not found"_s);
    if (!owner->showsListsTo(*request.viewer))
        return Reply::failure(400, u"Not authorized to view user"_s);

    const QString cursor = request.query(u"max_id"_s);
    // "12+/=" gives 12, and an empty cursor gives 0, the start of the list. Rebuilding the cursor
    // below catches one that was not percent-encoded: "12 /=" parses to 0 and differs from "0+/=".
    qsizetype next = cursor.section(u'+', 0, 0).toInt();
    const int count = request.query(u"count"_s).toInt();
    if (count < 1 || (!cursor.isEmpty() && cursor != cursorAt(next)))
        return Reply::failure(400, u"Invalid request"_s);

    const QStringList& ids = request.captures[1] == u"followers" ? owner->followers : owner->following;
    QJsonArray users;
    // The offset counts ids passed, not rows sent, so hidden accounts do not shorten a page. With
    // a count of 2 and the second of four ids hidden, the page holds the first and third, and the
    // cursor says 3.
    for (; next < ids.size() && users.size() < count; ++next) {
        const StandInAccount* account = service.accounts.withId(ids[next]);
        if (account->isVisibleTo(request.viewer))
            users.append(service.userRow(*account));
    }

    QJsonObject answer{{u"users"_s, users}, {u"status"_s, u"ok"_s}};
    if (next < ids.size())
        answer[u"next_max_id"] = cursorAt(next);
    return Reply::json(answer);
}

} // namespace

void addFriendshipRoutes(StandInService& service)
{
    service.apiRoute("GET", uR"(/api/v1/friendships/(\d+)/(followers|following)/)"_s,
                     [&service](const StandInRequest& request) { return listPage(service, request); });
}
