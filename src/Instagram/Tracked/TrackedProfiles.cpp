/*
 * Finds an account's id and profile facts by username, by a known id, or both. A fitting entry in
 * the directory answers without a request; otherwise the endpoints are asked one after another
 * until one gives the right account. Each attempt builds a path, sends it through the shared
 * requests, picks the matching user and converts it to one common Info. The kind of failure
 * decides whether the next endpoint is tried or the search ends.
 */
#include "Instagram/Tracked/TrackedProfiles.h"

#include "Core/ServiceJson.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Tracked/TrackedRequests.h"
#include "Instagram/Web/DownloadLog.h"
#include "Platform/Clock.h"

#include <QJsonArray>

namespace {

// The names must stand in the order of the Strategy values, because the enum value is used as the
// index.
QString nameOf(int strategy)
{
    static const std::array names{u"users/info"_s, u"topsearch"_s, u"users/search"_s, u"web_profile_info"_s};
    return names[size_t(strategy)];
}

std::optional<QString> textOrNumber(const QJsonValue& value)
{
    return ServiceJson::decimalText(value);
}

std::optional<QString> nonEmptyText(const QJsonValue& value)
{
    return value.isString() && !value.toString().isEmpty() ? std::optional(value.toString()) : std::nullopt;
}

// A missing flag stays apart from false, so "not told" is not taken for "no".
std::optional<bool> flag(const QJsonValue& value)
{
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

// Negative counts become 0 and 3000000000 becomes 2147483647. A missing count also gives 0, which
// the list reader takes as unknown.
int number(const QJsonValue& value)
{
    return value.isDouble() ? int(std::clamp<qint64>(value.toInteger(), 0, std::numeric_limits<int>::max())) : 0;
}

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Only the ASCII digits count; QChar::isDigit would also accept those of other scripts.
bool isDecimal(const QString& text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

TrackedProfiles::TrackedProfiles(const Clock& clock, TrackedRequests& requests, const IGProfileDirectory& directory,
                                 const DownloadLog& log)
    : m_clock(clock)
    , m_requests(requests)
    , m_directory(directory)
    , m_log(log)
{
}

QCoro::Task<Result<TrackedProfiles::Info, TrackedFailure>>
TrackedProfiles::profileInfo(QString username, std::optional<QString> knownPK, std::stop_token stop)
{
    // A stored profile is passed over when it has no id, was renamed, or has another id than the
    // known one, since the username may then lead to a different account.
    if (const IGProfile* stored = m_directory.profile(username);
        stored && stored->pk && !stored->renamedTo && (!knownPK || *knownPK == *stored->pk)) {
        m_log.write(u"ACOMPANHADA @%1: ID já conhecido (%2)"_s.arg(username, *stored->pk));
        // Unknown counts become 0. Whether you follow the account and the profile stay empty,
        // because nothing was newly read.
        co_return Info{.pk = *stored->pk,
                       .fullName = stored->displayName(),
                       .isPrivate = stored->isPrivate == true,
                       .youFollow = std::nullopt,
                       .following = int(stored->followingCount.value_or(0)),
                       .followers = int(stored->followerCount.value_or(0)),
                       .profile = std::nullopt};
    }

    QList<Strategy> strategies{Strategy::topSearch, Strategy::usersSearch, Strategy::webProfileInfo};
    // This endpoint is addressed by id, so it can be asked only with a known one. It goes first
    // because it still finds the account after a change of username.
    if (knownPK && isDecimal(*knownPK))
        strategies.prepend(Strategy::usersInfo);

    // An outage is not an answer about the account: when every endpoint failed that way, say so.
    std::optional<IGDirectError> lastServerError;
    bool onlyServerErrors = true;
    for (const Strategy strategy : std::as_const(strategies)) {
        const QString name = nameOf(int(strategy));
        const Result<Info, TrackedFailure> found = co_await run(strategy, username, knownPK.value_or(QString()), stop);
        // With a known id, a user of the same name but another id is not accepted; the search goes
        // on as if nothing had been found.
        if (found && (!knownPK || found->pk == *knownPK))
            co_return *found;

        bool isServerError = false;
        // The test of found comes first because a result with the wrong id holds no error to look
        // at.
        if (found || found.error().is(IGTrackedError::Kind::notFound)) {
            m_log.write(u"ACOMPANHADA @%1: %2 não achou"_s.arg(username, name));
        } else if (found.error().is(IGDirectError::Kind::badResponse)) {
            m_log.write(u"ACOMPANHADA @%1: %2 → resposta inesperada %3"_s.arg(
                username, name, firstCharacters(found.error().direct()->text, 80)));
        } else if (found.error().is(IGDirectError::Kind::http)) {
            const IGDirectError& error = *found.error().direct();
            m_log.write(u"ACOMPANHADA @%1: %2 → %3 %4"_s.arg(username, name, QString::number(error.status),
                                                             firstCharacters(error.text, 80)));
            // Only a status from 500 up counts as an outage; a 404 is an answer, and the search
            // still goes on.
            isServerError = error.status >= 500;
            if (isServerError)
                lastServerError = error;
        } else {
            // Failures such as a rate limit, an expired session or a spent daily limit are not
            // about this endpoint, so the others are not tried.
            co_return Failure(found.error());
        }
        onlyServerErrors = onlyServerErrors && isServerError;
    }
    // Three answers of 503 return the last 503. With 503, 404 and 503 one endpoint did answer, so
    // the result is "not found".
    if (onlyServerErrors && lastServerError)
        co_return Failure(TrackedFailure(*lastServerError));
    co_return Failure(TrackedFailure(IGTrackedError::notFound()));
}

// Sends one request and reads the user from the place where that endpoint puts it. An answer
// without a matching user becomes "not found", which lets the caller try the next endpoint.
QCoro::Task<Result<TrackedProfiles::Info, TrackedFailure>> TrackedProfiles::run(Strategy strategy, QString username,
                                                                                QString knownPK, std::stop_token stop)
{
    QString path;
    switch (strategy) {
    case Strategy::usersInfo: path = u"/api/v1/users/%1/info/"_s.arg(knownPK); break;
    case Strategy::topSearch:
        path = u"/api/v1/web/search/topsearch/?context=blended&query=%1&include_reel=false"_s.arg(encoded(username));
        break;
    case Strategy::usersSearch: path = u"/api/v1/users/search/?q=%1&count=10"_s.arg(encoded(username)); break;
    case Strategy::webProfileInfo:
        path = u"/api/v1/users/web_profile_info/?username=%1"_s.arg(encoded(username));
        break;
    }
    const Result<QJsonObject, TrackedFailure> answer = co_await m_requests.get(path, stop);
    if (!answer)
        co_return Failure(answer.error());

    // Only the served name is lowered, so the username must already come in lower case or nothing
    // matches. The comparison is exact because a search can also return similar names.
    const auto named = [&username](const QJsonValue& user) {
        return user.isObject() && user[u"username"].toString().toLower() == username;
    };
    std::optional<Info> info;
    switch (strategy) {
    case Strategy::usersInfo:
        // The name is not compared here: the request was made by id, and the caller checks the id
        // that comes back.
        if (const QJsonValue user = answer->value(u"user"); user.isObject())
            info = infoFromSearchUser(user.toObject());
        break;
    case Strategy::topSearch:
        for (const QJsonValue element : answer->value(u"users").toArray()) {
            if (const QJsonValue user = element[u"user"]; named(user)) {
                info = infoFromSearchUser(user.toObject());
                break;
            }
        }
        break;
    case Strategy::usersSearch:
        for (const QJsonValue user : answer->value(u"users").toArray()) {
            if (named(user)) {
                info = infoFromSearchUser(user.toObject());
                break;
            }
        }
        break;
    case Strategy::webProfileInfo: {
        const QJsonValue data = answer->value(u"data");
        // An answer without the data object is malformed, whereas a data object without a user
        // means that the account was not found.
        if (!data.isObject())
            co_return Failure(TrackedFailure(IGDirectError::badResponse(u"sem data"_s)));
        if (const QJsonValue user = data[u"user"]; user.isObject())
            info = webProfileInfo(user.toObject());
        break;
    }
    }
    if (!info)
        co_return Failure(TrackedFailure(IGTrackedError::notFound()));
    co_return *info;
}

// Takes the id from the first field that has one: pk, then pk_id if it is text, then id. Without
// an id there is no Info, and the attempt counts as not found. The profile is optional, so Info is
// still returned when fromAPI gives none.
std::optional<TrackedProfiles::Info> TrackedProfiles::infoFromSearchUser(const QJsonObject& user) const
{
    std::optional<QString> pk = textOrNumber(user[u"pk"]);
    if (!pk && user[u"pk_id"].isString())
        pk = user[u"pk_id"].toString();
    if (!pk)
        pk = textOrNumber(user[u"id"]);
    if (!pk)
        return std::nullopt;

    std::optional<IGProfile> profile = IGProfile::fromAPI(user, m_clock.now());
    if (profile)
        profile->blockedYou = std::nullopt; // What the directory knows of a block stays.
    return Info{.pk = *pk,
                .fullName = nonEmptyText(user[u"full_name"]),
                .isPrivate = user[u"is_private"].toBool(),
                .youFollow = flag(user[u"friendship_status"][u"following"]),
                .following = number(user[u"following_count"]),
                .followers = number(user[u"follower_count"]),
                .profile = std::move(profile)};
}

// Here the id stands only in "id", and each count is nested in an object: {"edge_follow":
// {"count": 900}} gives 900 followed accounts, and a missing edge gives 0.
std::optional<TrackedProfiles::Info> TrackedProfiles::webProfileInfo(const QJsonObject& user) const
{
    const std::optional<QString> pk = textOrNumber(user[u"id"]);
    if (!pk)
        return std::nullopt;
    const auto count = [&user](QStringView key) { return number(user[key][u"count"]); };
    return Info{.pk = *pk,
                .fullName = nonEmptyText(user[u"full_name"]),
                .isPrivate = user[u"is_private"].toBool(),
                .youFollow = flag(user[u"followed_by_viewer"]),
                .following = count(u"edge_follow"),
                .followers = count(u"edge_followed_by"),
                .profile = IGProfile::fromWebProfile(user, m_clock.now())};
}
