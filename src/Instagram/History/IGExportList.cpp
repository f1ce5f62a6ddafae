/*
 * Turns the JSON text of a list file into accounts: the root gives a list of entries, and each
 * entry gives the accounts in its string_list_data. A shape that cannot be used throws JsonError
 * instead of being skipped, so one bad entry costs the whole file and not just itself.
 */
#include "Instagram/History/IGExportList.h"

#include "Core/JsonReader.h"

namespace {

using Objects = std::vector<JsonValue>;

/// None unless `value` is an array of nothing but objects.
std::optional<Objects> objectsIn(JsonValue value)
{
    if (value.type() != JsonValue::Type::array)
        return std::nullopt;
    Objects objects;
    // One element of another type rejects the whole array, while an empty array gives an empty
    // list and not none.
    bool hasOthers = false;
    value.forEachElement([&](JsonValue element) {
        if (element.type() == JsonValue::Type::object)
            objects.push_back(element);
        else
            hasOthers = true;
    });
    return hasOthers ? std::nullopt : std::optional(std::move(objects));
}

// The root may be the array itself or an object around it. In an object the first non-empty array
// of objects wins: with "a" empty and "b" holding two entries, b's are taken. If the only arrays
// found are empty, the result is an empty list and no error.
Objects entriesIn(JsonValue root)
{
    std::optional<Objects> entries = objectsIn(root);
    if (root.type() == JsonValue::Type::object) {
        root.forEachMember([&entries](std::string_view, JsonValue member) {
            if (entries && !entries->empty())
                return;
            if (auto objects = objectsIn(member))
                entries = std::move(objects);
        });
    }
    if (!entries)
        throw JsonError("no list of entries");
    return std::move(*entries);
}

QString textOf(JsonValue object, std::string_view key)
{
    const auto member = object.member(key);
    return member && member->type() == JsonValue::Type::string ? member->string() : QString();
}

// The last resort is the final non-empty part of the link, so a path "/_u/ana/" gives "ana"
// despite its trailing slash.
QString usernameOf(JsonValue entry, JsonValue element)
{
    if (QString value = textOf(element, "value"); !value.isEmpty())
        return value;
    if (QString title = textOf(entry, "title"); !title.isEmpty())
        return title;
    return textOf(element, "href").section(u'/', -1, -1, QString::SectionSkipEmpty);
}

std::optional<Instant> sinceOf(JsonValue element)
{
    // A later date could not be written to the history and read back.
    constexpr double lastSecondOf9999 = 253'402'300'799;

    const auto timestamp = element.member("timestamp");
    // A missing timestamp or one that is not a number counts as 0, which means no date.
    const double seconds = timestamp && timestamp->type() == JsonValue::Type::number ? timestamp->number() : 0;
    if (seconds <= 0 || seconds > lastSecondOf9999)
        return std::nullopt;
    return Instant(fromSeconds(seconds));
}

void appendAccounts(std::vector<IGAccount>& accounts, JsonValue entry)
{
    const size_t before = accounts.size();
    const auto data = entry.member("string_list_data");
    if (const auto elements = data ? objectsIn(*data) : std::nullopt) {
        for (const JsonValue element : *elements) {
            if (QString username = usernameOf(entry, element); !username.isEmpty())
                accounts.push_back({.username = std::move(username), .since = sinceOf(element)});
        }
    }
    // Covers both a missing list and one whose elements all lack a username; a single named
    // element is enough for the entry to pass.
    if (accounts.size() == before)
        throw JsonError("an entry names nobody");
}

} // namespace

std::optional<std::vector<IGAccount>> parseExportList(QByteArrayView text)
{
    std::vector<IGAccount> accounts;
    const Result<> parsed = JsonParser().parse(text, [&accounts](JsonValue root) {
        for (const JsonValue entry : entriesIn(root))
            appendAccounts(accounts, entry);
    });
    // Accounts gathered before a failure are dropped with it.
    return parsed ? std::optional(std::move(accounts)) : std::nullopt;
}
