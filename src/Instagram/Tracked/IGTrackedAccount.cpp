#include "Instagram/Tracked/IGTrackedAccount.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"

#include <charconv>

namespace {

/// The shortest decimal text that reads back as the same number, always with a fraction.
QString shortestSeconds(Instant date)
{
    const double seconds = double(date.time_since_epoch().count()) / 1000.0;
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
    if (error != std::errc() || !text.contains(u'.'))
        text += u".0"_s;
    return text;
}

} // namespace

QString IGTrackedEvent::id() const
{
    return rawValue(kind) + u'|' + pk.value_or(username) + u'|' + shortestSeconds(date);
}

QString IGTrackedEvent::title(Kind kind)
{
    switch (kind) {
    case Kind::followed: return localized(u"Started following", u"Começou a seguir");
    case Kind::unfollowed: return localized(u"Unfollowed", u"Deixou de seguir");
    case Kind::newFollower: return localized(u"New follower", u"Novo seguidor");
    case Kind::lostFollower: return localized(u"Lost follower", u"Perdeu seguidor");
    }
    return {};
}

size_t qHash(const IGTrackedEvent& event, size_t seed)
{
    return qHashMulti(seed, int(event.kind), event.username, event.pk.has_value(),
                      event.pk ? QStringView(*event.pk) : QStringView(), event.date.time_since_epoch().count(),
                      event.fromDate.time_since_epoch().count());
}

QList<IGTrackedEvent> IGTrackedAccount::eventsSince(Instant since) const
{
    QList<IGTrackedEvent> found;
    for (const IGTrackedEvent& event : events) {
        if (event.date >= since)
            found.append(event);
    }
    return found;
}

std::optional<Instant> IGTrackedAccount::automaticCheckDate(int defaultIntervalHours) const
{
    const int hours = automaticIntervalHours.value_or(defaultIntervalHours);
    if (hours < 1)
        return std::nullopt;
    const Instant base = lastCheck ? *lastCheck + std::chrono::hours(hours) : firstReadNotBefore.value_or(addedAt);
    // A failed read is not tried again by itself within the hour after it started.
    if (lastError && lastAttempt)
        return std::max(base, *lastAttempt + 1h);
    return base;
}

void toJson(JsonWriter& json, const IGTrackedEvent& event)
{
    json.beginObject();
    json.field("date", event.date);
    json.field("fromDate", event.fromDate);
    json.field("kind", event.kind);
    json.field("pk", event.pk);
    json.field("username", event.username);
    json.endObject();
}

void toJson(JsonWriter& json, const IGTrackedAccount::MCPReceipt& receipt)
{
    json.beginObject();
    json.field("operationID", receipt.operationID);
    json.field("result", receipt.result);
    json.field("status", receipt.status);
    json.endObject();
}

void toJson(JsonWriter& json, const IGTrackedAccount& account)
{
    json.beginObject();
    json.field("addedAt", account.addedAt);
    json.field("automaticIntervalHours", account.automaticIntervalHours);
    json.field("events", account.events);
    json.field("firstReadNotBefore", account.firstReadNotBefore);
    json.field("followerCount", account.followerCount);
    json.field("followers", account.followers);
    json.field("followersAt", account.followersAt);
    json.field("followersComplete", account.followersComplete);
    json.field("followersReads", account.followersReads);
    json.field("following", account.following);
    json.field("followingAt", account.followingAt);
    json.field("followingComplete", account.followingComplete);
    json.field("followingCount", account.followingCount);
    json.field("followingReads", account.followingReads);
    json.field("fullName", account.fullName);
    json.field("id", account.id);
    json.field("isPrivate", account.isPrivate);
    json.field("lastAttempt", account.lastAttempt);
    json.field("lastCheck", account.lastCheck);
    json.field("lastError", account.lastError);
    json.field("lastWarning", account.lastWarning);
    json.field("mcpReceipt", account.mcpReceipt);
    json.field("pk", account.pk);
    json.field("profiles", account.profiles);
    json.field("trackFollowers", account.trackFollowers);
    json.field("username", account.username);
    json.endObject();
}

void fromJson(JsonValue json, IGTrackedEvent& event)
{
    json.read("date", event.date);
    json.read("fromDate", event.fromDate);
    json.read("kind", event.kind);
    json.read("pk", event.pk);
    json.read("username", event.username);
}

void fromJson(JsonValue json, IGTrackedAccount::MCPReceipt& receipt)
{
    json.read("operationID", receipt.operationID);
    json.read("result", receipt.result);
    json.read("status", receipt.status);
}

void fromJson(JsonValue json, IGTrackedAccount& account)
{
    json.read("addedAt", account.addedAt);
    json.read("automaticIntervalHours", account.automaticIntervalHours);
    json.read("events", account.events);
    json.read("firstReadNotBefore", account.firstReadNotBefore);
    json.read("followerCount", account.followerCount);
    json.read("followers", account.followers);
    json.read("followersAt", account.followersAt);
    json.read("followersComplete", account.followersComplete);
    json.read("followersReads", account.followersReads);
    json.read("following", account.following);
    json.read("followingAt", account.followingAt);
    json.read("followingComplete", account.followingComplete);
    json.read("followingCount", account.followingCount);
    json.read("followingReads", account.followingReads);
    json.read("fullName", account.fullName);
    json.read("id", account.id);
    json.read("isPrivate", account.isPrivate);
    json.read("lastAttempt", account.lastAttempt);
    json.read("lastCheck", account.lastCheck);
    json.read("lastError", account.lastError);
    json.read("lastWarning", account.lastWarning);
    json.read("mcpReceipt", account.mcpReceipt);
    json.read("pk", account.pk);
    json.read("profiles", account.profiles);
    json.read("trackFollowers", account.trackFollowers);
    json.read("username", account.username);
}
