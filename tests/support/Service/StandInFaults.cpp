/*
 * Builds complete answers for tests of how a reader copes with bad pages. All of them are well
 * formed in themselves, and what is wrong lies in the content.
 */
#include "support/Service/StandInFaults.h"

#include "support/Service/StandInRequest.h"

HttpResponse Fault::loginPageForJson()
{
    return Reply::html(u"<!doctype html><title>Login • Instagram</title><form action=\"/accounts/login/\"></form>"_s);
}

HttpResponse Fault::repeatedCursor(qsizetype offset, QJsonArray users)
{
    return Reply::json({{u"users"_s, users}, {u"next_max_id"_s, friendshipCursor(offset)}, {u"status"_s, u"ok"_s}});
}

HttpResponse Fault::rowWithoutUsername()
{
    // A good row comes before the one with the empty name.
    const QJsonArray users{QJsonObject{{u"pk"_s, u"1"_s}, {u"username"_s, u"fine"_s}},
                           QJsonObject{{u"pk"_s, u"2"_s}, {u"username"_s, u""_s}}};
    return Reply::json({{u"users"_s, users}, {u"status"_s, u"ok"_s}});
}
