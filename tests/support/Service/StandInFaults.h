#pragma once

#include "Platform/Http.h"

#include <QJsonArray>

/// The cursor of the friendship list page that begins after `offset` accounts. Like the service's own, it holds
/// characters that must be percent-encoded: "12+/=".
QString friendshipCursor(qsizetype offset);

/// Answers that go wrong the way the service's do, for `StandInService::script`. With `Reply::tooManyRequests`,
/// `Reply::loginRequired`, `Reply::Hang`, `Reply::Reset` and `StandInService::endSessions` they make every fault that
/// the engines must survive.
namespace Fault {

/// The login page, with status 200, where JSON was asked for: what a lost session looks like to a request.
HttpResponse loginPageForJson();

/// A list page whose cursor leads back to a page that was served already.
HttpResponse repeatedCursor(qsizetype offset, QJsonArray users = {});

/// A list page with a row that has no username.
HttpResponse rowWithoutUsername();

} // namespace Fault
