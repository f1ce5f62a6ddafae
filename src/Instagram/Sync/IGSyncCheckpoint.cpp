#include "Instagram/Sync/IGSyncCheckpoint.h"

#include "Core/JsonReader.h"

#include <QJsonArray>

namespace {

JsonValue required(JsonValue json, std::string_view key)
{
    if (const auto member = json.member(key))
        return *member;
    throw JsonError("missing \"" + std::string(key) + '"');
}

IGSyncCheckpoint::Accounts accountsFrom(JsonValue json)
{
    QList<IGSyncCheckpoint::Accounts::Entry> entries;
    json.forEachElement([&entries](JsonValue element) {
        IGAccount account = element.as<IGAccount>();
        QString key = account.username;
        entries.append(IGSyncCheckpoint::Accounts::entry(std::move(key), std::move(account)));
    });
    IGSyncCheckpoint::Accounts accounts;
    accounts.putPage(std::move(entries));
    return accounts;
}

} // namespace

void toJson(JsonWriter& json, const IGSyncCheckpoint& checkpoint)
{
    json.beginObject();
    json.field("cursors", checkpoint.cursors);
    json.key("followers");
    checkpoint.followers.writeList(json);
    json.field("followersDone", checkpoint.followersDone);
    json.key("following");
    checkpoint.following.writeList(json);
    json.field("followingDone", checkpoint.followingDone);
    json.field("maxID", checkpoint.maxID);
    json.field("operationID", checkpoint.operationID);
    json.field("options", checkpoint.options);
    json.field("page", checkpoint.page);
    json.field("phase", checkpoint.phase);
    json.key("profiles");
    checkpoint.profiles.writeMap(json);
    json.field("startedAt", checkpoint.startedAt);
    json.field("uid", checkpoint.uid);
    json.field("updatedAt", checkpoint.updatedAt);
    json.endObject();
}

void fromJson(JsonValue json, IGSyncCheckpoint& checkpoint)
{
    json.read("cursors", checkpoint.cursors);
    checkpoint.followers = accountsFrom(required(json, "followers"));
    json.read("followersDone", checkpoint.followersDone);
    checkpoint.following = accountsFrom(required(json, "following"));
    json.read("followingDone", checkpoint.followingDone);
    json.read("maxID", checkpoint.maxID);
    json.read("operationID", checkpoint.operationID);
    json.read("options", checkpoint.options);
    json.read("page", checkpoint.page);
    json.read("phase", checkpoint.phase);

    QList<IGSyncCheckpoint::Profiles::Entry> profiles;
    required(json, "profiles").forEachMember([&profiles](std::string_view key, JsonValue member) {
        profiles.append(IGSyncCheckpoint::Profiles::entry(QString::fromUtf8(key.data(), qsizetype(key.size())),
                                                          member.as<IGProfile>()));
    });
    checkpoint.profiles.putPage(std::move(profiles));

    json.read("startedAt", checkpoint.startedAt);
    json.read("uid", checkpoint.uid);
    json.read("updatedAt", checkpoint.updatedAt);
}

void IGSyncCheckpoint::addPage(QStringView kind, IGSyncPage read, std::optional<QString> next, int number,
                               QStringList allCursors, Instant now)
{
    list(kind).putPage(std::move(read.accounts));
    profiles.putPage(std::move(read.profiles));
    maxID = std::move(next);
    page = number;
    cursors = std::move(allCursors);
    updatedAt = now;
}

std::optional<IGSyncPage> IGSyncPage::fromRows(const QJsonArray& rows, Instant seen)
{
    IGSyncPage read;
    read.accounts.reserve(rows.size());
    read.profiles.reserve(rows.size());
    for (const QJsonValue row : rows) {
        const QJsonObject user = row.toObject();
        const QJsonValue username = user.value(u"username");
        if (!username.isString() || username.toString().isEmpty())
            return std::nullopt;
        std::optional<IGProfile> profile = IGProfile::fromAPI(user, seen);
        IGAccount account{.username = username.toString(), .pk = profile ? profile->pk : std::nullopt};
        if (profile)
            read.profiles.append(IGSyncCheckpoint::Profiles::entry(account.username, std::move(*profile)));
        QString key = account.username;
        read.accounts.append(IGSyncCheckpoint::Accounts::entry(std::move(key), std::move(account)));
    }
    return read;
}
