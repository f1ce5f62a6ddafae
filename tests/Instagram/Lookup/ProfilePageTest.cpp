/*
 * Feeds small hand-written pages to ProfilePage and checks what it reads about one requested
 * account. The two sources are read separately: openGraphProfile works from the og: meta tags in
 * the head, embeddedProfile from JSON in a script element of the body. The account name passed to
 * the constructor decides which data counts, so tags about another person give no profile. The
 * login wall check needs no page, just an address and an account name.
 */
#include "Instagram/Lookup/ProfilePage.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

namespace {

const Instant seen = at("2026-03-10T15:00:00Z");

// Both values go into one arg call, which fills the two places in a single pass, so a "%1" inside
// the head text would not be replaced by the body.
QString page(const QString& head, const QString& body = {})
{
    return u"<html><head>%1</head><body>%2</body></html>"_s.arg(head, body);
}

TEST(ProfilePageTest, ReadsNameCountsAndPhotoFromTheOpenGraphTags)
{
    // An empty optional means the page did not say, which differs from zero: the third case states
    // 0 Posts and expects 0, the last states no counts and expects none.
    const struct {
        const char* head;
        std::optional<QString> fullName;
        std::optional<qint64> followers;
        std::optional<qint64> following;
        std::optional<qint64> posts;
    } cases[] = {
        {R"x(<meta property="og:title" content="Ana Lima (@Ana.Lima) &#x2022; Instagram photos">)x"
         R"x(<meta property="og:description" content="1,234 Followers, 56 Following, 7 Posts - See photos">)x",
         u"Ana Lima"_s, 1234, 56, 7},
        // Content before the property, entities, and rounded Portuguese counts.
        {R"x(<meta content="&#64;ana.lima &#x2022; Fotos" property="og:title"/>)x"
         R"x(<meta content="1,2 mil seguidores, 3 mi seguindo, 1.234 publicações - Veja" property="og:description">)x",
         std::nullopt, 1200, 3'000'000, 1234},
        {R"x(<meta property="og:title" content="@ana.lima • x">)x"
         R"x(<meta property="og:description" content="2.5K Followers, 1B Following, 0 Posts - (@ana.lima) bio 9 Followers">)x",
         std::nullopt, 2500, 1'000'000'000, 0},
        // Only the description names the account; its counts are missing.
        {R"x(<meta property="og:description" content="See photos and videos from Ana (@ana.lima)">)x", std::nullopt,
         std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& [head, fullName, followers, following, posts] : cases) {
        // The first title spells the handle @Ana.Lima, so the match ignores case, and the record
        // carries the spelling that was asked for.
        const auto profile = ProfilePage(page(QString::fromUtf8(head)), u"ana.lima"_s, seen).openGraphProfile();
        ASSERT_TRUE(profile) << head;
        EXPECT_EQ(profile->username, u"ana.lima"_s);
        // The name comes from the title: the last case has "Ana" in its description and still
        // expects no name.
        EXPECT_EQ(profile->fullName, fullName) << head;
        // What a separator means depends on the suffix: 1,234 and 1.234 both give 1234, while "1,2
        // mil" is 1.2 × 1000 = 1200 and 2.5K is 2500. The "9 Followers" in the third case's bio
        // must not replace the 2500.
        EXPECT_EQ(profile->followerCount, followers) << head;
        EXPECT_EQ(profile->followingCount, following) << head;
        EXPECT_EQ(profile->postCount, posts) << head;
    }

    const auto withPhoto = ProfilePage(page(uR"x(<meta property="og:title" content="@ana.lima • x">)x"
                                            uR"x(<meta property="og:image" content="https://p/a.jpg?x=1&amp;y=2">)x"_s),
                                       u"ana.lima"_s, seen)
                               .openGraphProfile();
    EXPECT_EQ(withPhoto->picURL, u"https://p/a.jpg?x=1&y=2"_s);
}

TEST(ProfilePageTest, TagsAboutSomeoneElseOrAboutNobodyGiveNoProfile)
{
    // The title names bia and the description ana.lima. The title decides, so a mention in the
    // description is not enough to claim the page.
    const ProfilePage other(page(uR"x(<meta property="og:title" content="Bia (@bia) • Instagram">)x"
                                 uR"x(<meta property="og:description" content="1 Followers - (@ana.lima)">)x"_s),
                            u"ana.lima"_s, seen);
    EXPECT_TRUE(other.hasOpenGraph());
    EXPECT_FALSE(other.openGraphProfile());

    const ProfilePage empty(page(u"<title>Instagram</title>"_s), u"ana.lima"_s, seen);
    EXPECT_FALSE(empty.hasOpenGraph());
    EXPECT_FALSE(empty.openGraphProfile());
}

TEST(ProfilePageTest, TheEmbeddedRecordIsTheOneAboutTheAccountNotTheViewer)
{
    // The viewer's record comes first and also has a username and a pk, so taking the first match
    // by shape would give pk 1 instead of 7.
    const QString json =
        uR"x([{"viewer":{"username":"me","pk":"1"}},{"data":{"user":{"username":"ANA.LIMA","pk":"7","id":"7",)x"
        uR"x("full_name":"Ana","biography":"oi","follower_count":10,"following_count":3,"is_private":false}}}])x"_s;
    const ProfilePage withData(page({}, uR"x(<script type="application/json">%1</script>)x"_s.arg(json)), u"ana.lima"_s,
                               seen);
    const auto profile = withData.embeddedProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->username, u"ana.lima"_s);
    EXPECT_EQ(profile->pk, u"7"_s);
    EXPECT_EQ(profile->biography, u"oi"_s);
    EXPECT_EQ(profile->followerCount, 10);
    EXPECT_EQ(profile->followingCount, 3);

    // An id written as a number keeps its digits, also past 64 bits.
    const ProfilePage numeric(
        page({}, uR"x(<script type="application/json">{"user":{"username":"ana.lima","pk":1234567890123456789012345,)x"
                 uR"x("full_name":"Ana"}}</script>)x"_s),
        u"ana.lima"_s, seen);
    ASSERT_TRUE(numeric.embeddedProfile());
    // These 25 digits overflow a 64-bit integer and a double would round them, so the id has to be
    // taken from the text of the number.
    EXPECT_EQ(numeric.embeddedProfile()->pk, u"1234567890123456789012345"_s);
}

TEST(ProfilePageTest, ALoginOrChallengePageIsAWallUnlessItIsTheAccountsOwn)
{
    EXPECT_TRUE(ProfilePage::isLoginWall(QUrl(u"https://x/accounts/login/?next=/ana/"_s), u"ana"_s));
    EXPECT_TRUE(ProfilePage::isLoginWall(QUrl(u"https://x/challenge/123/"_s), u"ana"_s));
    // The same path is a wall for one account and a profile for another: here the first path
    // segment equals the requested name.
    EXPECT_FALSE(ProfilePage::isLoginWall(QUrl(u"https://x/challenge/"_s), u"challenge"_s));
    EXPECT_FALSE(ProfilePage::isLoginWall(QUrl(u"https://x/ana/"_s), u"ana"_s));
}

} // namespace
