/*
 * Checks the CSV exports from the single cell up to whole documents. The cell tests fix the
 * quoting and the guard against formulas; the history tests turn snapshots into insights and
 * compare the rows of their changes; the list test joins accounts with a table of profiles by
 * username. Headers and words follow the language setting at the time of the export, so the tests
 * switch it between calls and expect other text from the same service and profiles.
 */
#include "Instagram/People/Csv.h"
#include "Core/ServiceAddress.h"
#include "Core/SettingsKeys.h"
#include "Instagram/People/IGProfileTable.h"
#include "support/History/Histories.h"
#include "support/TestHome.h"

namespace {

using testing::ElementsAre;

struct CsvTest : TestHome {
    // The expected words are English unless a test says otherwise, so the language must not be
    // left to the machine's default.
    CsvTest() { settings.set(Keys::igLanguage, u"en"_s); }

    // Gives the rows without the header. The text ends in a line break, so splitting leaves an
    // empty last piece: a header and two rows hold 3 breaks and split into 4 pieces, of which
    // mid(1, 2) keeps the two rows. A quoted cell with a line break inside would be cut in two
    // here.
    QStringList historyLines(const QList<IGSnapshot>& snapshots)
    {
        const QString text = historyCSV(*insightsOf(snapshots), service);
        EXPECT_TRUE(text.endsWith(u'\n'));
        return text.split(u'\n').mid(1, text.count(u'\n') - 1);
    }

    const ServiceAddress service = ServiceAddress::instagram();
};

TEST_F(CsvTest, QuotesOnlyWhereItMustAndDefusesFormulas)
{
    // Commas, double quotes and either line break character force quotes; semicolons, tabs and
    // outer spaces do not. An apostrophe goes before a leading =, +, -, @, tab or carriage return,
    // but not before an = further in. It is added inside the quotes, so a leading carriage return
    // gives a quoted cell that starts with the apostrophe.
    const QList<std::pair<std::optional<QString>, QString>> cases{
        {std::nullopt, u""_s},
        {u""_s, u""_s},
        {u"plain text; with\ttab"_s, u"plain text; with\ttab"_s},
        {u"  ação  "_s, u"  ação  "_s},
        {u"a,b"_s, u"\"a,b\""_s},
        {u"say \"hi\""_s, u"\"say \"\"hi\"\"\""_s},
        {u"two\nlines"_s, u"\"two\nlines\""_s},
        {u"two\r\nlines"_s, u"\"two\r\nlines\""_s},
        {u"lone\rreturn"_s, u"\"lone\rreturn\""_s},
        {u"=HYPERLINK(\"x\")"_s, u"\"'=HYPERLINK(\"\"x\"\")\""_s},
        {u"+1"_s, u"'+1"_s},
        {u"-1"_s, u"'-1"_s},
        {u"@SUM(A1)"_s, u"'@SUM(A1)"_s},
        {u"\tcmd"_s, u"'\tcmd"_s},
        {u"\rcmd"_s, u"\"'\rcmd\""_s},
        {u"a=b"_s, u"a=b"_s},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(csvField(text), field) << text.value_or(u"(none)"_s);
}

TEST_F(CsvTest, WritesEveryComparedChangeNewestFirst)
{
    EXPECT_EQ(historyCSV(IGInsights(), service), u"export_date,event,username,profile_url\n");
    // One snapshot has only the following list and the other only the followers, so there is
    // nothing to compare and no row.
    EXPECT_THAT(historyLines({followingOnly(march(1), "x"), followersOnly(march(2), "a")}), ElementsAre());

    // The second snapshot is taken late in the evening, three hours west of Greenwich.
    const QStringList lines =
        historyLines({snapshotOf(march(1), "a b:1 c", "x y"), snapshotOf(march(2) + 10h, "d a bb:1", "y z"),
                      snapshotOf(march(4), "d a bb:1", "y z")});
    // The last snapshot repeats the second and adds no rows. Within one change the rows run from
    // gained and lost followers through followed and unfollowed accounts to renames. Id 1 ties b
    // to bb, so that account has one rename row under its new name and is neither gained nor lost.
    EXPECT_THAT(lines, ElementsAre(u"2026-03-02,Started following you,d,https://www.instagram.com/d",
                                   u"2026-03-02,Unfollowed you,c,https://www.instagram.com/c",
                                   u"2026-03-02,You followed,z,https://www.instagram.com/z",
                                   u"2026-03-02,You unfollowed,x,https://www.instagram.com/x",
                                   u"2026-03-02,Changed from @b to @bb,bb,https://www.instagram.com/bb"));

    settings.set(Keys::igLanguage, u"pt"_s);
    const QString portuguese =
        historyCSV(*insightsOf({snapshotOf(march(1), "a:1"), snapshotOf(march(2), "=b:1")}), service);
    // Only part of the header is translated: username and profile_url stay as they are. The new
    // name =b gets its apostrophe in the username cell, while the event text and the address start
    // with harmless letters and stay bare.
    EXPECT_EQ(portuguese, u"data_export,evento,username,profile_url\n"
                          u"2026-03-02,Mudou de @a para @=b,'=b,https://www.instagram.com/=b\n");
}

TEST_F(CsvTest, ListsAccountsWithWhatTheirProfilesSay)
{
    IGProfileTable profiles;
    // Shows a known value next to an absent one: false becomes "no" and 0 becomes "0", where an
    // unset field leaves its cell empty. The name is trimmed but the link keeps its spaces, and
    // the count -1 is written as a number, without the apostrophe that the text "-1" would get.
    profiles.insert({.username = u"full"_s,
                     .fullName = u"  Ana, \"A\"  "_s,
                     .isPrivate = true,
                     .isVerified = false,
                     .followerCount = 12345,
                     .followingCount = -1,
                     .postCount = 0,
                     .externalURL = u" x.com "_s,
                     .category = u"Artist"_s,
                     .isBusiness = true,
                     .checkedAt = march(1)});
    // A name of spaces alone becomes an empty cell, and being unavailable gives "no" in the last
    // column even though a picture address is known.
    profiles.insert({.username = u"gone"_s,
                     .fullName = u"   "_s,
                     .picURL = u"https://p"_s,
                     .unavailable = true,
                     .checkedAt = march(1)});
    // A picture address alone is enough for the profile to count as found.
    profiles.insert({.username = u"seen"_s, .picURL = u"https://p"_s});
    // An entry that holds nothing but its username reads like an account missing from the table:
    // the last column stays empty, neither yes nor no.
    profiles.insert({.username = u"bare"_s});

    // Accounts are listed as given, so nobody, entered twice, gets two rows. The date is written
    // in local time: 02:30 UTC on March 1 becomes 23:30 on February 28. The space in "a b" is
    // escaped in the address only.
    const IGAccountList accounts{{.username = u"full"_s, .since = at("2026-03-01T02:30:00Z")},
                                 {.username = u"gone"_s},
                                 {.username = u"seen"_s},
                                 {.username = u"bare"_s},
                                 {.username = u"nobody"_s},
                                 {.username = u"nobody"_s},
                                 {.username = u"a b"_s}};
    const QString header = u"username,name,profile_url,since,private,verified,business,followers,following,posts,"
                           u"category,link,profile_found\n"_s;
    EXPECT_EQ(listCSV({}, profiles, service), header);
    EXPECT_EQ(listCSV(accounts, profiles, service),
              header
                  + u"full,\"Ana, \"\"A\"\"\",https://www.instagram.com/full,2026-02-28 23:30:00,yes,no,yes,12345,-1,0,"
                    u"Artist, x.com ,yes\n"
                    u"gone,,https://www.instagram.com/gone,,,,,,,,,,no\n"
                    u"seen,,https://www.instagram.com/seen,,,,,,,,,,yes\n"
                    u"bare,,https://www.instagram.com/bare,,,,,,,,,,\n"
                    u"nobody,,https://www.instagram.com/nobody,,,,,,,,,,\n"
                    u"nobody,,https://www.instagram.com/nobody,,,,,,,,,,\n"
                    u"a b,,https://www.instagram.com/a%20b,,,,,,,,,,\n"_s);

    settings.set(Keys::igLanguage, u"pt"_s);
    // Sections 0 to 1 are the header and the one row, which drops the final line break from the
    // comparison.
    EXPECT_EQ(listCSV(IGAccountList{{.username = u"full"_s}}, profiles, service).section(u'\n', 0, 1),
              u"username,nome,profile_url,desde,privada,verificada,comercial,seguidores,seguindo,posts,categoria,link,"
              u"perfil_encontrado\n"
              u"full,\"Ana, \"\"A\"\"\",https://www.instagram.com/full,,sim,não,sim,12345,-1,0,Artist, x.com ,sim");
}

} // namespace
