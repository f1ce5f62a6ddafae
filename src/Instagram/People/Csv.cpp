/*
 * Builds two CSV tables as text in memory: the history of changes, one row per event, and a list
 * of accounts with what is known of their profiles. Free text passes through csvField for quoting,
 * while numbers, dates and flags go in as they are. Headings and flags follow the user's language,
 * and unknown values become empty cells.
 */
#include "Instagram/People/Csv.h"

#include "Core/Language.h"
#include "Core/ServiceAddress.h"
#include "Instagram/History/IGInsights.h"
#include "Instagram/People/IGProfileTable.h"

namespace {

QString addressPrefix(const ServiceAddress& service)
{
    return service.url(u"/"_s).toString(QUrl::FullyEncoded);
}

void appendRow(QString& table, const QStringList& fields)
{
    // Joins without quoting, so each field must arrive ready for the file.
    table += fields.join(u',');
    table += u'\n';
}

QString flagField(std::optional<bool> flag)
{
    // Unknown stays apart from "no" by leaving the cell empty.
    if (!flag)
        return {};
    return *flag ? localized(u"yes", u"sim") : localized(u"no", u"não");
}

QString countField(std::optional<qint64> count)
{
    // A count of zero is written as "0"; only an unknown one is empty.
    return count ? QString::number(*count) : QString();
}

std::optional<bool> isFound(const IGProfile& profile)
{
    // Comes first, so an account marked as unavailable counts as not found even if an earlier
    // check or a photo address is on record.
    if (profile.unavailable == true)
        return false;
    if (profile.checkedAt || profile.picURL)
        return true;
    return std::nullopt;
}

} // namespace

QString csvField(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return {};
    QString field = *text;
    // Spreadsheets take a field that begins with one of these as a formula; the apostrophe makes
    // it text, so "=1+1" becomes "'=1+1".
    if (QStringView(u"=+-@\t\r").contains(field.front()))
        field.prepend(u'\'');
    const auto needsQuotes = [](QChar c) { return c == u',' || c == u'"' || c == u'\n' || c == u'\r'; };
    if (std::ranges::none_of(std::as_const(field), needsQuotes))
        return field;
    // Quotes inside are doubled, then the whole is wrapped: a "b", c becomes "a ""b"", c". An
    // apostrophe added above ends up inside the quotes.
    return u'"' + field.replace(u'"', u"\"\""_s) + u'"';
}

QString historyCSV(const IGInsights& insights, const ServiceAddress& service)
{
    const QString prefix = addressPrefix(service);
    // The order of the columns must match the fields that appendEvent passes below.
    QString table = localized(u"export_date,event,username,profile_url", u"data_export,evento,username,profile_url");
    table += u'\n';
    for (const IGChange& change : insights.changes) {
        // Keeps what stands before the "T", the day without the time.
        const QString day = toIso8601(change.snapshot.date).section(u'T', 0, 0);
        const auto appendEvent = [&](const QString& event, const QString& username) {
            appendRow(table, {day, csvField(event), csvField(username), csvField(prefix + username)});
        };
        const auto appendList = [&](IGEventKind kind, const QStringList& usernames) {
            const QString title = titleOf(kind);
            for (const QString& username : usernames)
                appendEvent(title, username);
        };

        appendList(IGEventKind::gainedFollower, change.gainedFollowers);
        appendList(IGEventKind::lostFollower, change.lostFollowers);
        appendList(IGEventKind::startedFollowing, change.startedFollowing);
        appendList(IGEventKind::stoppedFollowing, change.stoppedFollowing);
        // The row is filed under the new username; the old one appears only in the text of the
        // event. Passing both names in one arg call keeps the first from being searched for
        // placeholders.
        for (const auto& [from, to] : change.renames)
            appendEvent(localized(u"Changed from @%1 to @%2", u"Mudou de @%1 para @%2").arg(from, to), to);
    }
    return table;
}

QString listCSV(const IGAccountList& accounts, const IGProfileTable& profiles, const ServiceAddress& service)
{
    const QString prefix = addressPrefix(service);
    QString table = localized(
        u"username,name,profile_url,since,private,verified,business,followers,following,posts,category,link,profile_found",
        u"username,nome,profile_url,desde,privada,verificada,comercial,seguidores,seguindo,posts,categoria,link,perfil_encontrado");
    table += u'\n';

    // Stands in for accounts without a stored profile, so their flags and counts come out empty,
    // "profile found" included.
    const IGProfile unknown;
    for (const IGAccount& account : accounts) {
        const IGProfile* found = profiles.find(account.username);
        const IGProfile& profile = found ? *found : unknown;
        // Thirteen fields in the order of the heading. The username is percent-encoded only for
        // the address, where "a b" becomes "a%20b"; its own column keeps the plain spelling.
        appendRow(table, {
                             csvField(account.username),
                             csvField(profile.displayName()),
                             csvField(prefix + QString::fromLatin1(QUrl::toPercentEncoding(account.username))),
                             account.since ? toDateTime(*account.since).toString(u"yyyy-MM-dd HH:mm:ss") : QString(),
                             flagField(profile.isPrivate),
                             flagField(profile.isVerified),
                             flagField(profile.isBusiness),
                             countField(profile.followerCount),
                             countField(profile.followingCount),
                             countField(profile.postCount),
                             csvField(profile.category),
                             csvField(profile.externalURL),
                             flagField(isFound(profile)),
                         });
    }
    return table;
}
