/*
 * Checks the small building blocks that other views share: the geometry of the flow layout and the
 * sparkline, the initials and colours of avatars, and the models behind pills, badges, name
 * labels, the account menu and the hover card. The geometry and avatar tests call static functions
 * with plain values and need no services. The model tests attach a model first, then change the
 * directory or the language, and read the model again, since the models are expected to follow
 * such changes without being attached anew. After a change to the directory the clock runs for two
 * seconds before anything is read.
 */
#include "Core/IGFmt.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Views/Design/DSColor.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGAccountMenuModel.h"
#include "Views/Kit/IGAvatarModel.h"
#include "Views/Kit/IGDeltaPillModel.h"
#include "Views/Kit/IGExplain.h"
#include "Views/Kit/IGFlow.h"
#include "Views/Kit/IGNameLabelModel.h"
#include "Views/Kit/IGProfileCardModel.h"
#include "Views/Kit/IGSparkline.h"
#include "Views/Kit/IGStatusBadgeModel.h"

using Kit = ViewTest;

TEST(Flow, WrapsWhereTheRowIsFull)
{
    const QList<QSizeF> items{{40, 10}, {40, 20}, {40, 10}};
    // Two items take 40 + 8 + 40 = 88 of 100, and a third would need 136, so it wraps. The first
    // row is as high as its tallest item, 20, which puts the second at 20 + 8 = 28 and ends it at
    // 38. A given width is returned as it is, even though the rows fill only 88 of it.
    EXPECT_EQ(IGFlow::measure(items, 8, 100), QSizeF(100, 38));
    EXPECT_EQ(IGFlow::measure(items, 8, std::nullopt), QSizeF(136, 20));
    // Items are aligned to the top of their row: the first is half as high as the second and still
    // sits at y 0.
    EXPECT_EQ(IGFlow::place(items, 8, {0, 0, 100, 38}), (QList<QPointF>{{0, 0}, {48, 0}, {0, 28}}));

    EXPECT_EQ(IGFlow::measure({}, 8, 100), QSizeF(100, 0));
    EXPECT_EQ(IGFlow::measure({}, 8, std::nullopt), QSizeF(0, 0));

    // An item wider than the row stands alone, at the left edge, and the next wraps after it.
    const QList<QSizeF> wide{{20, 10}, {150, 10}, {20, 10}};
    EXPECT_EQ(IGFlow::place(wide, 8, {0, 0, 100, 100}), (QList<QPointF>{{0, 0}, {0, 18}, {0, 36}}));
    // Three rows of 10 with two gaps of 8 make 46. The width stays 100, although the middle item
    // reaches to 150.
    EXPECT_EQ(IGFlow::measure(wide, 8, 100), QSizeF(100, 46));
}

TEST(Sparkline, PadsItsScale)
{
    // Equal values have no span to take a share of, so the scale opens by 1 on either side;
    // without that a flat line would divide by zero. Otherwise the pad is a fifth of the span: 100
    // gives 20 below and above.
    EXPECT_EQ(IGSparkline::domain({3, 3}), std::pair(2.0, 4.0));
    EXPECT_EQ(IGSparkline::domain({0, 100}), std::pair(-20.0, 120.0));
    EXPECT_TRUE(IGSparkline::points({5}, {100, 20}).isEmpty());
    // The height of 140 matches the padded span from -20 to 120, so one unit is one pixel, and y
    // grows downwards: 0 lands at 140 - 20 = 120 and 100 at 20.
    const QList<QPointF> line = IGSparkline::points({0, 100}, {100, 140});
    ASSERT_EQ(line.size(), 2);
    EXPECT_EQ(line[0], QPointF(0, 120)); // 0 sits a pad above the bottom
    EXPECT_EQ(line[1], QPointF(100, 20));
    // The curve passes through every point.
    const QPainterPath curve = IGSparkline::curveThrough({{0, 10}, {10, 0}, {20, 10}, {30, 5}});
    // One move and three elements for each cubic piece: two control points and an end point. The
    // given points are therefore at elements 0, 3, 6 and 9.
    EXPECT_EQ(curve.elementCount(), 1 + 3 * 3);
    EXPECT_EQ(QPointF(curve.elementAt(3)), QPointF(10, 0));
    EXPECT_EQ(QPointF(curve.elementAt(9)), QPointF(30, 5));
}

TEST(Avatars, TakeTheirInitialAndColoursFromTheUsername)
{
    // Leading dots and underscores are skipped, and a name with nothing else falls back to @. The
    // last case starts with a letter outside the basic plane, stored as two UTF-16 units; taking a
    // single QChar would cut it in half.
    const std::pair<const char16_t*, const char16_t*> initials[] = {
        {u"_abc", u"A"}, {u"123", u"1"}, {u"._", u"@"}, {u"", u"@"}, {u"émile", u"É"}, {u"__𝒜b", u"𝒜"},
    };
    for (const auto& [username, initial] : initials)
        EXPECT_EQ(IGAvatarModel::initialOf(QString::fromUtf16(username)), QString::fromUtf16(initial));

    // Fixed results, so that a change to how the index is worked out shows up here instead of
    // quietly giving accounts other colours. Case does not matter: abc and ABC share 3.
    const std::pair<const char*, int> indices[] = {
        {"", 5}, {"a", 6}, {"abc", 3}, {"ABC", 3}, {"a.b_c", 0}, {"zz9", 2}, {"abcdefghijklmnopqrstuvwxyz0123", 2},
    };
    for (const auto& [username, index] : indices)
        EXPECT_EQ(IGAvatarModel::paletteIndexOf(QString::fromLatin1(username)), index) << username;
}

using Explanations = TestHome;

TEST_F(Explanations, CoverBadgesInEitherLanguage)
{
    localization.setLanguage(IGLanguage::en);
    // The badge's label may come in either language, while the explanation follows the language
    // now set: the Portuguese label gives the English sentence here. A label that is not known
    // gives no explanation at all.
    const auto mutual = IGExplain::badge(u"Mútuo"_s);
    EXPECT_EQ(mutual, IGExplain::badge(u"Mutual"_s));
    EXPECT_EQ(mutual, u"You follow each other: they follow you and you follow them."_s);
    EXPECT_EQ(IGExplain::badge(u"Relationship available after importing both lists"_s),
              u"Import both followers and following to see how you relate."_s);
    EXPECT_EQ(IGExplain::badge(u"Follows you · you don't follow"_s), u"Follows you, but you don't follow back."_s);
    EXPECT_FALSE(IGExplain::badge(u"Starred"_s));
    localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(IGExplain::badge(u"Mutual"_s), u"Vocês se seguem: ela te segue e você segue ela."_s);
    EXPECT_EQ(IGExplain::event(IGEventKind::renamed), u"Mesma conta (mesmo ID), com outro @. Não conta como saída."_s);
}

TEST_F(Kit, PillsSayTheChangeAndWhetherItIsGood)
{
    IGDeltaPillModel pill;
    pill.attach(services());
    struct Case {
        int delta;
        bool positiveIsGood;
        const char* text;
        bool good;
    };
    // A change is good when being above zero agrees with positiveIsGood. Zero is not above zero,
    // so it counts as good only where a rise would be bad, and it never counts as rising.
    const Case cases[] = {
        {12, true, "+12", true}, {-3, true, "-3", false}, {12, false, "+12", false},
        {-3, false, "-3", true}, {0, true, "0", false},   {0, false, "0", true},
    };
    for (const Case& item : cases) {
        pill.setDelta(item.delta);
        pill.setPositiveIsGood(item.positiveIsGood);
        EXPECT_EQ(pill.text(), QLatin1StringView(item.text));
        EXPECT_EQ(pill.good(), item.good) << item.delta;
        EXPECT_EQ(pill.rising(), item.delta > 0);
    }
    pill.setDelta(5);
    EXPECT_EQ(pill.tip(), u"+5 since previous snapshot"_s);
    setPortuguese(true);
    pill.setDelta(-5);
    EXPECT_EQ(pill.tip(), u"-5 desde a listagem anterior"_s);
}

TEST_F(Kit, StatusAndMarksFollowTheStoredProfile)
{
    IGStatusBadgeModel status;
    status.setUsername(u"ana"_s);
    status.attach(services());
    IGNameLabelModel label;
    label.setUsername(u"ana"_s);
    label.attach(services());
    EXPECT_FALSE(status.shown());
    EXPECT_EQ(label.handle(), u"@ana"_s);
    EXPECT_FALSE(label.verified() || label.isPrivate() || !label.displayName().isEmpty());

    // Both marks are set at once to show that being blocked wins over being unavailable. The full
    // name is only white space and must be treated as no name.
    services().directory.upsert({.username = u"ana"_s,
                                 .fullName = u"  \n"_s,
                                 .isPrivate = true,
                                 .isVerified = true,
                                 .unavailable = true,
                                 .blockedYou = true});
    clock.runFor(2s);
    EXPECT_EQ(status.status(), IGStatusBadgeModel::Status::blocked);
    EXPECT_EQ(status.text(), u"Blocked you?"_s);
    EXPECT_EQ(status.symbol(), u"hand.raised.fill"_s);
    EXPECT_TRUE(label.verified() && label.isPrivate());
    EXPECT_TRUE(label.displayName().isEmpty());

    // blockedYou is now given as false, so the badge falls back to the unavailable state.
    services().directory.upsert(
        {.username = u"ana"_s, .fullName = u"Ana Lima"_s, .unavailable = true, .blockedYou = false});
    clock.runFor(2s);
    setPortuguese(true);
    EXPECT_EQ(status.text(), u"Conta sumiu"_s);
    // Ties the two together: the text that the badge shows must be one that IGExplain knows, also
    // in Portuguese.
    EXPECT_EQ(IGExplain::badge(status.text()).has_value(), true);
    EXPECT_EQ(label.displayName(), u"Ana Lima"_s);
    EXPECT_EQ(label.privateTitle(), u"Conta privada"_s);
}

TEST_F(Kit, TheAccountMenuActsOnItsAccount)
{
    IGAccountMenuModel menu;
    menu.setUsername(u"ana"_s);
    menu.attach(services());
    EXPECT_EQ(menu.copyText(), u"Copy @ana"_s);
    EXPECT_EQ(menu.watchText(), u"Watch ★"_s);
    EXPECT_EQ(menu.watchSymbol(), u"star"_s);
    menu.toggleWatch();
    EXPECT_TRUE(services().watchlist.isStarred(u"ana"_s));
    EXPECT_EQ(menu.watchText(), u"Unwatch"_s);
    EXPECT_EQ(menu.watchSymbol(), u"star.slash"_s);
    menu.copy();
    EXPECT_EQ(desktop.clipboard, u"@ana"_s);
    menu.openProfile();
    ASSERT_EQ(desktop.openedPages.size(), 1);
    EXPECT_EQ(desktop.openedPages[0].path(), u"/ana"_s);

    const QUrl origin(u"https://www.instagram.com"_s);
    // The username has to stay one path segment. Unescaped, the slash would split the path, ?
    // would start a query and # a fragment.
    EXPECT_EQ(IGAccountMenuModel::profileUrl(origin, u"a/b?c#d"_s)->toString(QUrl::FullyEncoded),
              u"https://www.instagram.com/a%2Fb%3Fc%23d"_s);
    // Neither can name an account: .. would resolve to the parent path and an empty name to the
    // site's root, so no URL is made.
    EXPECT_FALSE(IGAccountMenuModel::profileUrl(origin, u".."_s));
    EXPECT_FALSE(IGAccountMenuModel::profileUrl(origin, u""_s));
}

TEST_F(Kit, TheHoverCardShowsWhatIsKnown)
{
    IGProfileCardModel card;
    card.setUsername(u"ana"_s);
    card.attach(services());
    EXPECT_TRUE(card.counts().isEmpty());
    EXPECT_EQ(card.statusText(), u"No profile data yet"_s);
    EXPECT_EQ(card.statusSymbol(), u"hourglass"_s);

    // A following count alone brings no counts; a trimmed biography shows.
    services().directory.upsert({.username = u"ana"_s,
                                 .picURL = u"https://example.com/a.jpg"_s,
                                 .biography = u"  hello\n"_s,
                                 .followingCount = 12});
    clock.runFor(2s);
    EXPECT_TRUE(card.counts().isEmpty());
    EXPECT_EQ(card.biography(), u"hello"_s);
    EXPECT_TRUE(card.statusText().isEmpty());

    services().directory.upsert({.username = u"ana"_s,
                                 .followerCount = 1234,
                                 .followingCount = 12,
                                 .postCount = 5,
                                 .unavailable = true,
                                 .category = u"Artist"_s});
    clock.runFor(2s);
    setPortuguese(true);
    // The order is posts, followers, following. The follower value is compared with
    // IGNum::compact, so the test does not fix the number format itself.
    ASSERT_EQ(card.counts().size(), 3);
    EXPECT_EQ(card.counts()[0].label, u"posts"_s);
    EXPECT_EQ(card.counts()[1].value, IGNum::compact(1234));
    EXPECT_EQ(card.counts()[2].label, u"seguindo"_s);
    EXPECT_EQ(card.category(), u"Artist"_s);
    EXPECT_EQ(card.statusText(), u"Perfil não encontrado"_s);
}
