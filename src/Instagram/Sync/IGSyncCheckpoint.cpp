/*
 * Converts a checkpoint's accounts and profiles to and from JSON and builds the pages it grows by.
 * fromRows() turns the rows of an answer into encoded entries, and addPage() adds them and moves
 * the cursor, page number and time forward with them.
 */
#include "Instagram/Sync/IGSyncCheckpoint.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"

#include <QJsonArray>

void toJson(JsonWriter& json, const IGSyncCheckpoint::Accounts& accounts)
{
    accounts.writeList(json);
}

void fromJson(JsonValue json, IGSyncCheckpoint::Accounts& accounts)
{
    QList<IGSyncCheckpoint::Accounts::Entry> entries;
    json.forEachElement([&entries](JsonValue element) {
        // The username is not stored separately as a key, so it is taken from the account again.
        IGAccount account = element.as<IGAccount>();
        QString key = account.username;
        entries.append(IGSyncCheckpoint::Accounts::entry(std::move(key), std::move(account)));
    });
    // Emptied first, because putPage() adds to what is there.
    accounts = {};
    accounts.putPage(std::move(entries));
}

void toJson(JsonWriter& json, const IGSyncCheckpoint::Profiles& profiles)
{
    profiles.writeMap(json);
}

void fromJson(JsonValue json, IGSyncCheckpoint::Profiles& profiles)
{
    QList<IGSyncCheckpoint::Profiles::Entry> entries;
    // The key is a string_view, which need not end in a null, so its length is passed along.
    json.forEachMember([&entries](std::string_view key, JsonValue member) {
        entries.append(IGSyncCheckpoint::Profiles::entry(QString::fromUtf8(key.data(), qsizetype(key.size())),
                                                         member.as<IGProfile>()));
    });
    profiles = {};
    profiles.putPage(std::move(entries));
}

void IGSyncCheckpoint::addPage(QStringView kind, IGSyncPage read, std::optional<QString> next, int number,
                               QStringList allCursors, Instant now)
{
    // An account that was already listed is replaced by the later entry and counted once.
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
        // One unusable row rejects the whole page: if the third of 12 rows has an empty username,
        // the two before it are dropped too.
        if (!username.isString() || username.toString().isEmpty())
            return std::nullopt;
        // A row without a usable profile still gives an account, only without its pk.
        std::optional<IGProfile> profile = IGProfile::fromAPI(user, seen);
        IGAccount account{.username = username.toString(), .pk = profile ? profile->pk : std::nullopt};
        if (profile)
            read.profiles.append(IGSyncCheckpoint::Profiles::entry(account.username, std::move(*profile)));
        // Copied beforehand, since the account is moved in the same call and the order in which
        // arguments are initialised is not fixed.
        QString key = account.username;
        read.accounts.append(IGSyncCheckpoint::Accounts::entry(std::move(key), std::move(account)));
    }
    return read;
}
