/*
 * Builds a profile record from the HTML of an account's page by two separate routes. The
 * constructor takes the title, description and image tags out of the markup once, and
 * openGraphProfile later works from those strings alone, while embeddedProfile goes back to the
 * kept HTML and walks its JSON scripts. Both routes pass the handle they find through isOwnHandle,
 * so a page about another account yields nothing. A detail that the page does not give stays
 * unset, so that it can be told from a zero or an empty text.
 */
#include "Instagram/Lookup/ProfilePage.h"

#include "Core/JsonReader.h"
#include "Core/ServiceJson.h"
#include "Instagram/Lookup/Html.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace {

// Unicode properties let \w and \b treat letters such as "ç" and "õ" as parts of words, and the
// dot also matches line breaks, which names and descriptions may contain.
constexpr auto patternOptions = QRegularExpression::CaseInsensitiveOption
                                | QRegularExpression::UseUnicodePropertiesOption
                                | QRegularExpression::DotMatchesEverythingOption;

struct Title {
    QString name;
    QString handle;
};

/// "Name (@user) • …" or "@user • …". The name is the owner's own text and may itself look like a handle.
Title splitTitle(const QString& title)
{
    // Both alternatives fill the same two groups because of (?|. The first group is greedy, so the
    // last "(@…)" before a bullet or the end wins: "Ana (@x) (@ana) • …" gives the name "Ana (@x)"
    // and the handle "ana". Without a match both captures are empty.
    static const QRegularExpression pattern(uR"(\A(?|(.*)\(@([^\s()]+)\)|()@([^\s•]+))\s*(?:•|\z))"_s, patternOptions);
    const auto match = pattern.match(title);
    return {match.captured(1).trimmed(), match.captured(2)};
}

/// The first handle in parentheses, else the first bare one; a biography quoted after it may mention others.
QString handleInDescription(const QString& description)
{
    // The parenthesised form is tried over the whole text before the bare one. A bare handle must
    // end in a word character, so "@ana." gives "ana".
    static const QRegularExpression pattern(uR"(\A(?|.*?\(@([^\s()]+)\)|.*?@([\w.]*\w)))"_s, patternOptions);
    return pattern.match(description).captured(1);
}

/// "1,234" and "1.234" are grouped digits; before a unit, as in "1.2K" and "1,2 mil", the separator is a decimal one.
std::optional<qint64> parseCount(QString number, const QString& unit)
{
    // The keys are lower case because the unit is lowered before the lookup; an empty unit falls
    // back to a factor of 1.
    static const QHash<QString, double> multipliers{
        {u"k"_s, 1e3}, {u"mil"_s, 1e3}, {u"m"_s, 1e6}, {u"mi"_s, 1e6}, {u"b"_s, 1e9}};
    // Just below 2^53, up to which a double holds every whole number; the limit also keeps llround
    // within qint64.
    constexpr double largestExact = 9e15;

    // Both separators become dots first. Without a unit the dots then go, so "1,234" ends as 1234;
    // with one they stay, so "1,2 mil" becomes 1.2 × 1000 = 1200. An empty number fails to convert
    // and gives no count.
    number.replace(u',', u'.');
    if (unit.isEmpty())
        number.remove(u'.');
    bool isNumber = false;
    const double count = number.toDouble(&isNumber) * multipliers.value(unit.toLower(), 1);
    return isNumber && count < largestExact ? std::optional<qint64>(std::llround(count)) : std::nullopt;
}

QRegularExpression countBefore(QStringView words)
{
    // The words go in as a piece of the pattern, not as literal text, so callers can pass
    // alternatives. The optional "de" admits "1,2 mi de seguidores".
    return QRegularExpression(uR"(([0-9][0-9.,]*+)\s*(k|mil|mi|m|b)?\s+(?:de\s+)?(?:%1)\b)"_s.arg(words),
                              patternOptions);
}

/// "1,234 Followers, 56 Following, 7 Posts - …". What follows the dash is the owner's own text.
void readCounts(const QString& description, IGProfile& profile)
{
    static const QRegularExpression followers = countBefore(u"followers?|seguidor(?:es)?");
    static const QRegularExpression following = countBefore(u"following|seguindo");
    static const QRegularExpression posts = countBefore(u"posts?|publicações|publicação");

    // Without a dash the whole description is searched. In "10 Followers - 99 posts a day" the 99
    // is cut off and the post count stays unset.
    const QString summary = description.section(u" - "_s, 0, 0);
    const auto count = [&summary](const QRegularExpression& pattern) {
        const auto match = pattern.match(summary);
        return parseCount(match.captured(1), match.captured(2));
    };
    profile.followerCount = count(followers);
    profile.followingCount = count(following);
    profile.postCount = count(posts);
}

/// Searches in document order, outer objects before the ones inside them.
std::optional<JsonValue> firstObject(JsonValue json, const std::function<bool(JsonValue)>& matches)
{
    std::optional<JsonValue> found;
    // The callback cannot end the iteration, so after a hit the remaining siblings are still
    // visited; checking found first keeps them from replacing it.
    const auto search = [&](JsonValue child) {
        if (!found)
            found = firstObject(child, matches);
    };
    if (json.type() == JsonValue::Type::array) {
        json.forEachElement(search);
    } else if (json.type() == JsonValue::Type::object) {
        if (matches(json))
            return json;
        json.forEachMember([&search](std::string_view, JsonValue member) { search(member); });
    }
    return found;
}

/// The embedded object mixes the keys of the service's two kinds of user object.
std::optional<IGProfile> fromEmbeddedUser(const QJsonObject& user, Instant seen)
{
    // The same object is read in both ways and must satisfy both. The web reading is the base, and
    // the fields below are then taken from the other.
    const auto listed = IGProfile::fromAPI(user, seen);
    auto profile = IGProfile::fromWebProfile(user, seen);
    if (!listed || !profile)
        return std::nullopt;

    profile->pk = listed->pk;
    profile->picID = listed->picID;
    profile->hasAnonymousPic = listed->hasAnonymousPic;
    // With neither key present the object says nothing on the matter, so the flag goes back to
    // unknown.
    if (!user.contains(u"is_business_account") && !user.contains(u"is_professional_account"))
        profile->isBusiness.reset();
    // The default of -1 stands for a key that is absent or no whole number, so a real 0 still
    // replaces the count from the web reading.
    if (const qint64 count = user[u"follower_count"].toInteger(-1); count >= 0)
        profile->followerCount = count;
    if (const qint64 count = user[u"following_count"].toInteger(-1); count >= 0)
        profile->followingCount = count;
    return profile;
}

} // namespace

ProfilePage::ProfilePage(QString html, QString username, Instant seen)
    : m_html(std::move(html))
    , m_username(std::move(username))
    , m_seen(seen)
{
    // Reads the member, since the parameter has been moved from by now. Trimming makes a tag of
    // mere blanks count as absent in hasOpenGraph.
    const auto properties = Html::metaProperties(m_html);
    m_title = properties.value(u"og:title"_s).trimmed();
    m_description = properties.value(u"og:description"_s).trimmed();
    m_image = properties.value(u"og:image"_s).trimmed();
}

bool ProfilePage::isLoginWall(const QUrl& finalUrl, const QString& username)
{
    // The page of an account named "challenger" is no challenge.
    const QString path = finalUrl.path();
    return path.compare(u'/' + username + u'/', Qt::CaseInsensitive) != 0
           && (path.contains(u"/accounts/login") || path.contains(u"/challenge"));
}

std::optional<IGProfile> ProfilePage::openGraphProfile() const
{
    const Title title = splitTitle(m_title);
    // The description is consulted only when the title yields no handle. A title that names
    // someone else ends the matter, even if the description mentions this account.
    if (!isOwnHandle(title.handle.isEmpty() ? handleInDescription(m_description) : title.handle))
        return std::nullopt;

    IGProfile profile{.username = m_username, .firstSeen = m_seen, .lastSeen = m_seen};
    if (!title.name.isEmpty())
        profile.fullName = title.name;
    if (!m_image.isEmpty())
        profile.picURL = m_image;
    readCounts(m_description, profile);
    return profile;
}

std::optional<IGProfile> ProfilePage::embeddedProfile() const
{
    const auto isAccount = [this](JsonValue object) {
        const auto name = object.member("username");
        return name && name->type() == JsonValue::Type::string && isOwnHandle(name->string());
    };

    JsonParser parser;
    for (const QStringView script : Html::jsonScripts(m_html)) {
        // A cheap text search that spares parsing scripts which cannot hold a match.
        if (!script.contains(u"\"username\""))
            continue;
        QJsonObject user;
        const auto parsed = parser.parse(ServiceJson::withLongNumbersAsText(script.toUtf8()), [&](JsonValue json) {
            // The match is converted to a Qt object inside the callback, so that it can be used
            // once parsing is over.
            if (const auto found = firstObject(json, isAccount))
                user = found->as<QJsonValue>().toObject();
        });
        // The first script with a match decides: if fromEmbeddedUser turns its object down, later
        // scripts are not tried.
        if (parsed && !user.isEmpty()) {
            user[u"username"] = m_username;
            return fromEmbeddedUser(user, m_seen);
        }
    }
    return std::nullopt;
}

bool ProfilePage::isOwnHandle(const QString& handle) const
{
    // An empty handle, which is what a failed pattern yields, never counts as the account's own.
    return !handle.isEmpty() && handle.compare(m_username, Qt::CaseInsensitive) == 0;
}
