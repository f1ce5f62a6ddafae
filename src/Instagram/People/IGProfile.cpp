/*
 * Builds one kind of record from the two forms in which the service describes a user, merges newer
 * records into stored ones, and saves, loads and hashes them. A field that an answer lacks, or
 * gives in an unexpected type, is as a rule left empty. The merge depends on this: empty means
 * unknown and lets the stored value stand, while a given value, even false, replaces it. Saving,
 * loading and hashing share one list of fields.
 */
#include "Instagram/People/IGProfile.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/ServiceJson.h"

#include <QJsonObject>
#include <QUrl>

namespace {

/// Visits every field with its key, in the order of the keys.
void forEachField(auto& profile, const auto& visit)
{
    // A new field of IGProfile has to be added here too, or it is neither saved, loaded nor
    // hashed. The names are the keys in the stored JSON, so changing one loses the values saved
    // under it.
    visit("biography", profile.biography);
    visit("blockedYou", profile.blockedYou);
    visit("cachedPicID", profile.cachedPicID);
    visit("category", profile.category);
    visit("checkedAt", profile.checkedAt);
    visit("countsAt", profile.countsAt);
    visit("externalURL", profile.externalURL);
    visit("firstSeen", profile.firstSeen);
    visit("followerCount", profile.followerCount);
    visit("followingCount", profile.followingCount);
    visit("fullName", profile.fullName);
    visit("hasAnonymousPic", profile.hasAnonymousPic);
    visit("isBusiness", profile.isBusiness);
    visit("isPrivate", profile.isPrivate);
    visit("isVerified", profile.isVerified);
    visit("lastSeen", profile.lastSeen);
    visit("picID", profile.picID);
    visit("picURL", profile.picURL);
    visit("pk", profile.pk);
    visit("postCount", profile.postCount);
    visit("prevFollowerCount", profile.prevFollowerCount);
    visit("previousUsernames", profile.previousUsernames);
    visit("renamedTo", profile.renamedTo);
    visit("statusCheckedAt", profile.statusCheckedAt);
    visit("unavailable", profile.unavailable);
    visit("username", profile.username);
}

std::optional<QString> stringOf(const QJsonValue& value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<QString> stringOrNumberOf(const QJsonValue& value)
{
    // An id may arrive as a number or as a string; both end up as text, so that they can be
    // compared.
    return value.isDouble() ? ServiceJson::decimalText(value) : stringOf(value);
}

std::optional<QString> unlessEmpty(std::optional<QString> text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

std::optional<QString> textOf(const QJsonValue& value)
{
    return unlessEmpty(stringOrNumberOf(value));
}

std::optional<bool> flagOf(const QJsonValue& value)
{
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<qint64> countOf(const QJsonValue& edge)
{
    const QJsonValue count = edge[u"count"];
    // A double of 2^63 or more does not fit a qint64, and converting it would be undefined. A
    // missing edge has no count either and ends here.
    if (!count.isDouble() || std::abs(count.toDouble()) >= 0x1p63)
        return std::nullopt;
    // The fallback serves a number with a fraction: 12.5 is not a whole number, so the truncated
    // 12 is returned.
    return count.toInteger(qint64(count.toDouble()));
}

/// The fields that both of the service's forms spell alike.
std::optional<IGProfile> commonFields(const QJsonObject& user, Instant seen)
{
    // A username that is missing or not a string reads as empty, and the whole record is refused.
    const QString username = user[u"username"].toString();
    if (username.isEmpty())
        return std::nullopt;
    return IGProfile{
        .username = username,
        .fullName = stringOf(user[u"full_name"]),
        .isPrivate = flagOf(user[u"is_private"]),
        .isVerified = flagOf(user[u"is_verified"]),
        .picURL = stringOf(user[u"profile_pic_url"]),
        .firstSeen = seen,
        .lastSeen = seen,
    };
}

template <typename T>
void fillIfAbsent(std::optional<T>& field, const std::optional<T>& fallback)
{
    if (!field)
        field = fallback;
}

size_t hashOf(const auto& value, size_t seed)
{
    return qHashMulti(seed, value);
}

size_t hashOf(Instant value, size_t seed)
{
    return qHashMulti(seed, qint64(value.time_since_epoch().count()));
}

template <typename T>
size_t hashOf(const std::optional<T>& value, size_t seed)
{
    // An absent value changes the seed as well, so that a flag set in one field and absent in the
    // next hashes differently from the reverse.
    return value ? hashOf(*value, seed) : ~seed;
}

} // namespace

std::optional<IGProfile> IGProfile::fromAPI(const QJsonObject& user, Instant seen)
{
    auto profile = commonFields(user, seen);
    if (!profile)
        return std::nullopt;
    // The first key with a usable id wins; an empty text counts as none and lets the next key try.
    for (const QStringView key : {u"pk_id", u"pk", u"id"}) {
        if (!profile->pk)
            profile->pk = textOf(user[key]);
    }
    profile->picID = textOf(user[u"profile_pic_id"]);
    profile->hasAnonymousPic = flagOf(user[u"has_anonymous_profile_picture"]);
    // Given as false and not left empty, so that a merge clears a block stored earlier.
    profile->blockedYou = false;
    return profile;
}

std::optional<IGProfile> IGProfile::fromWebProfile(const QJsonObject& user, Instant checked)
{
    auto profile = commonFields(user, checked);
    if (!profile)
        return std::nullopt;
    profile->pk = stringOrNumberOf(user[u"id"]);
    profile->biography = stringOf(user[u"biography"]);
    profile->followerCount = countOf(user[u"edge_followed_by"]);
    profile->followingCount = countOf(user[u"edge_follow"]);
    profile->postCount = countOf(user[u"edge_owner_to_timeline_media"]);
    profile->externalURL = unlessEmpty(stringOf(user[u"external_url"]));
    profile->category = unlessEmpty(stringOf(user[u"category_name"]));
    // A missing flag reads as false here, so this field is always known after a web lookup and
    // replaces the stored one in a merge.
    profile->isBusiness = user[u"is_business_account"].toBool() || user[u"is_professional_account"].toBool();
    profile->unavailable = false;
    profile->checkedAt = checked;
    return profile;
}

IGProfile IGProfile::merged(IGProfile newer) const
{
    // A name or a photo shows that the account is there again.
    if (!newer.unavailable && !newer.fullName && !newer.picURL)
        newer.unavailable = unavailable;
    // The address and the id of a photo are taken over as a pair. A newer address without an id
    // keeps its id empty, since the stored id may belong to the former photo.
    if (!newer.picURL) {
        newer.picURL = picURL;
        newer.picID = picID;
    }
    // Only a change between two known counts moves the previous one: 100 followed by 120 stores
    // 100, and another 120, or a record without a count, leaves that 100 in place.
    const bool hasCountChanged = newer.followerCount && followerCount && newer.followerCount != followerCount;
    newer.prevFollowerCount = hasCountChanged ? followerCount : prevFollowerCount;

    const auto keepUnlessGiven = [&](auto... fields) { (fillIfAbsent(newer.*fields, this->*fields), ...); };
    using P = IGProfile;
    // Left out on purpose are the fields with rules of their own above and below, and `renamedTo`,
    // which a merge keeps only if the newer record has it.
    keepUnlessGiven(&P::pk, &P::fullName, &P::isPrivate, &P::isVerified, &P::hasAnonymousPic, &P::biography,
                    &P::followerCount, &P::followingCount, &P::postCount, &P::externalURL, &P::category, &P::isBusiness,
                    &P::blockedYou, &P::statusCheckedAt, &P::countsAt, &P::checkedAt);

    // These two come from the stored record alone; whatever the newer one holds in them is
    // dropped.
    newer.previousUsernames = previousUsernames;
    newer.cachedPicID = cachedPicID;
    newer.firstSeen = std::min(firstSeen, newer.firstSeen);
    newer.lastSeen = std::max(lastSeen, newer.lastSeen);
    return newer;
}

std::optional<QString> IGProfile::displayName() const
{
    return fullName ? unlessEmpty(fullName->trimmed()) : std::nullopt;
}

std::optional<QString> IGProfile::picKey() const
{
    // Without an id the path of the address serves as the key. Host and query are left out, so an
    // address that differs only in its query gives the same key. A missing address is not a valid
    // URL and gives none.
    if (picID && !picID->isEmpty())
        return picID;
    const QUrl url(picURL.value_or(QString()));
    return url.isValid() ? std::optional(url.path()) : std::nullopt;
}

bool IGProfile::needsPhoto() const
{
    // When `picKey` finds no key, a photo that was saved under one counts as outdated.
    return hasDownloadablePhoto() && (!cachedPicID || cachedPicID != picKey());
}

bool IGProfile::isOtherAccountThan(const IGProfile& other) const
{
    // A missing or empty id on either side proves nothing, so the records then count as the same
    // account.
    return unlessEmpty(pk) && unlessEmpty(other.pk) && pk != other.pk;
}

size_t qHash(const IGProfile& profile, size_t seed)
{
    // The hash covers the same fields as operator==, so equal records hash alike. Each result
    // seeds the next field, which makes the order of the visits part of the hash.
    forEachField(profile, [&seed](std::string_view, const auto& field) { seed = hashOf(field, seed); });
    return seed;
}

void fromJson(JsonValue json, IGProfile& profile)
{
    forEachField(profile, [json](std::string_view key, auto& field) { json.read(key, field); });
}

void toJson(JsonWriter& json, const IGProfile& profile)
{
    json.beginObject();
    // Goes through the same visitor as fromJson, so the keys written and the keys read cannot
    // drift apart.
    forEachField(profile, [&json](std::string_view key, const auto& field) { json.field(key, field); });
    json.endObject();
}
