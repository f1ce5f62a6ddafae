/*
 * Runs list queries, which search, filter and sort a list of accounts with the help of a table of
 * profiles. The fixture fills the table, and each query is applied to an account list that may
 * name accounts without a profile. Such accounts stay in the list, and a sort by followers or by
 * name puts them behind those with a known value. Accounts that tie keep the order of the input,
 * which many of the expected lists depend on. The last test covers the titles shown for sorts and
 * filters.
 */
#include "Instagram/People/IGListQuery.h"
#include "Instagram/People/IGProfileTable.h"
#include "support/TestHome.h"

namespace {

struct SortTest : TestHome {
    // Without "fill" the profile has only its name and times, which differs from having no profile
    // at all. Tests use both, to show that an unknown count and an unknown account are treated
    // alike.
    void add(const QString& username, const std::function<void(IGProfile&)>& fill = {})
    {
        IGProfile profile{.username = username, .firstSeen = clock.now(), .lastSeen = clock.now()};
        if (fill)
            fill(profile);
        profiles.insert(std::move(profile));
    }

    QStringList order(IGSort sort, const IGAccountList& accounts) const
    {
        return IGListQuery{.sort = sort}.apply(accounts, profiles).usernames();
    }

    QStringList kept(IGKindFilter kind, const IGAccountList& accounts) const
    {
        // No sort is given, so the result has to come in the order of the input.
        return IGListQuery{.kind = kind}.apply(accounts, profiles).usernames();
    }

    IGProfileTable profiles;
};

// These accounts have no start date, only a name.
IGAccountList accounts(const QStringList& usernames)
{
    std::vector<IGAccount> list;
    for (const QString& username : usernames)
        list.push_back({.username = username});
    return list;
}

TEST_F(SortTest, OrdersByFollowersWithUnknownCountsLast)
{
    // Zero is a known count, so b comes before a, which has no profile, and d, which has no count.
    // Those two tie and keep their order.
    add(u"b"_s, [](IGProfile& p) { p.followerCount = 0; });
    add(u"c"_s, [](IGProfile& p) { p.followerCount = 10; });
    add(u"d"_s);
    EXPECT_EQ(order(IGSort::followers, accounts({u"a"_s, u"b"_s, u"c"_s, u"d"_s})),
              (QStringList{u"c"_s, u"b"_s, u"a"_s, u"d"_s}));

    for (const IGSort sort : allCases<IGSort>())
        EXPECT_TRUE(order(sort, {}).isEmpty());
    // An account listed twice must come out twice, and a query with nothing set must return the
    // list unchanged.
    const IGAccountList twice = accounts({u"d"_s, u"a"_s, u"d"_s});
    EXPECT_EQ(IGListQuery().apply(twice, profiles), twice);
    EXPECT_EQ(order(IGSort::followers, twice), (QStringList{u"d"_s, u"a"_s, u"d"_s}));
}

TEST_F(SortTest, OrdersByStartDateWithUndatedAccountsLastInTheirOrder)
{
    const IGAccountList list{{.username = u"x"_s},
                             {.username = u"old"_s, .since = at("2025-01-01T00:00:00Z")},
                             {.username = u"y"_s},
                             {.username = u"new1"_s, .since = at("2026-01-01T00:00:00Z")},
                             {.username = u"new2"_s, .since = at("2026-01-01T00:00:00Z")}};
    // Newest first. new1 and new2 share a date and stay as they were, as do x and y, which have
    // none.
    EXPECT_EQ(IGListQuery{.sort = IGSort::recent}.apply(list, profiles).usernames(),
              (QStringList{u"new1"_s, u"new2"_s, u"old"_s, u"x"_s, u"y"_s}));
}

// Usernames go by plain character order, so the capital Z precedes every small letter, and after
// "a" come the dot, the digit, the underscore and then letters. Both spellings of é must compare
// as equal: by its raw characters the decomposed one would land before "josf".
TEST_F(SortTest, OrdersUsernamesByTheirCharacters)
{
    EXPECT_EQ(order(IGSort::username, accounts({u"adam"_s, u"a_b"_s, u"Zoe"_s, u"a_"_s, u"a.b"_s, u"a1"_s})),
              (QStringList{u"Zoe"_s, u"a.b"_s, u"a1"_s, u"a_"_s, u"a_b"_s, u"adam"_s}));
    // The composed and the decomposed é are one username.
    EXPECT_EQ(order(IGSort::username, accounts({u"jos\u00e9"_s, u"jose\u0301"_s, u"josf"_s})),
              (QStringList{u"josf"_s, u"jos\u00e9"_s, u"jose\u0301"_s}));
}

TEST_F(SortTest, OrdersNamesAsAFileBrowserWithTheUnnamedLast)
{
    const auto named = [this](const QString& username, const QString& name) {
        add(username, [name](IGProfile& p) { p.fullName = name; });
    };
    named(u"u1"_s, u"ana"_s);
    named(u"u2"_s, u"Item 10"_s);
    named(u"u3"_s, u"Ana"_s);
    named(u"u4"_s, u"Item 2"_s);
    // A name of blanks counts as no name, so u5 joins the accounts without a profile at the end.
    named(u"u5"_s, u"   "_s);
    named(u"u6"_s, u"\u00c1lvaro"_s);
    named(u"u7"_s, u"Zoe"_s);
    // Accents and case do not count, so Álvaro comes before ana, and ana and Ana tie. Numbers
    // compare by value, which puts Item 2 before Item 10. The unnamed follow by username in the
    // same manner: u5, user2, user10.
    EXPECT_EQ(order(IGSort::name,
                    accounts({u"user10"_s, u"u5"_s, u"u1"_s, u"u2"_s, u"user2"_s, u"u3"_s, u"u4"_s, u"u6"_s, u"u7"_s})),
              (QStringList{u"u6"_s, u"u1"_s, u"u3"_s, u"u4"_s, u"u2"_s, u"u7"_s, u"u5"_s, u"user2"_s, u"user10"_s}));
}

TEST_F(SortTest, KeepsTheKindOfProfileAsked)
{
    add(u"verified"_s, [](IGProfile& p) { p.isVerified = true; });
    add(u"private"_s, [](IGProfile& p) { p.isPrivate = true; });
    add(u"public"_s, [](IGProfile& p) {
        p.isPrivate = false;
        p.picURL = u"https://cdn.test/p.jpg"_s;
    });
    add(u"category"_s, [](IGProfile& p) {
        // The category is empty and the business flag is false, yet the business filter below
        // keeps this profile: having a category at all is enough.
        p.category = u""_s;
        p.isBusiness = false;
    });
    add(u"blocker"_s, [](IGProfile& p) { p.blockedYou = true; });
    add(u"gone"_s, [](IGProfile& p) { p.unavailable = true; });
    add(u"counts"_s, [](IGProfile& p) { p.followerCount = 3; });
    const IGAccountList list = accounts(
        {u"stranger"_s, u"verified"_s, u"private"_s, u"public"_s, u"category"_s, u"blocker"_s, u"gone"_s, u"counts"_s});

    EXPECT_EQ(kept(IGKindFilter::all, list), list.usernames());
    EXPECT_EQ(kept(IGKindFilter::verified, list), QStringList{u"verified"_s});
    EXPECT_EQ(kept(IGKindFilter::privateOnly, list), QStringList{u"private"_s});
    // The privacy flag has to be known and false. Profiles that leave it open, and the stranger
    // without one, are not taken for public.
    EXPECT_EQ(kept(IGKindFilter::publicOnly, list), QStringList{u"public"_s});
    EXPECT_EQ(kept(IGKindFilter::business, list), QStringList{u"category"_s});
    EXPECT_EQ(kept(IGKindFilter::blocked, list), QStringList{u"blocker"_s});
    EXPECT_EQ(kept(IGKindFilter::unavailable, list), QStringList{u"gone"_s});
    // The filters overlap: "verified" is kept here and by its own filter. A flag or a count alone
    // does not make a profile known; only "public" and "gone" drop out.
    EXPECT_EQ(kept(IGKindFilter::unknown, list),
              (QStringList{u"stranger"_s, u"verified"_s, u"private"_s, u"category"_s, u"blocker"_s, u"counts"_s}));
}

TEST_F(SortTest, SearchesThenFiltersThenSorts)
{
    add(u"maria.silva"_s, [](IGProfile& p) { p.followerCount = 5; });
    add(u"jl"_s, [](IGProfile& p) {
        p.fullName = u"Jos\u00e9 Lima"_s;
        p.followerCount = 50;
        p.isVerified = true;
    });
    add(u"new.handle"_s, [](IGProfile& p) {
        p.previousUsernames = QStringList{u"Old.Handle"_s};
        p.isVerified = true;
        p.followerCount = 9;
    });
    const IGAccountList list = accounts({u"maria.silva"_s, u"jl"_s, u"new.handle"_s, u"silvano"_s});
    const auto query = [&](const QString& text, IGKindFilter kind = IGKindFilter::all) {
        return IGListQuery{.search = text, .kind = kind, .sort = IGSort::followers}.apply(list, profiles).usernames();
    };
    // "silvano" has no profile and is found by its username; with no known count it comes last.
    EXPECT_EQ(query(u"silva"_s), (QStringList{u"maria.silva"_s, u"silvano"_s}));
    // Found through the full name, with the accent on José ignored.
    EXPECT_EQ(query(u"jose"_s), QStringList{u"jl"_s});
    // Found through an earlier username, whatever its case.
    EXPECT_EQ(query(u"old"_s), QStringList{u"new.handle"_s});
    // All four usernames contain an "l", but only two are verified, and 50 followers go before 9.
    EXPECT_EQ(query(u"l"_s, IGKindFilter::verified), (QStringList{u"jl"_s, u"new.handle"_s}));
}

TEST_F(SortTest, ALongListSortsAndFiltersAsAShortOne)
{
    // Long enough to be cut into stretches, with ties that cross from one stretch into the next.
    std::vector<IGAccount> list;
    // Every seventh account gets no profile. The others share 13 counts, so ties are everywhere: n
    // = 1 gives 7919 % 13 = 2. The largest product, 29,999 * 7919, still fits in an int.
    for (int n = 0; n < 30'000; ++n) {
        const QString username = u"u%1"_s.arg(n);
        list.push_back({.username = username});
        if (n % 7 != 0)
            add(username, [n](IGProfile& p) {
                p.followerCount = (n * 7919) % 13;
                p.isPrivate = n % 3 == 0;
            });
    }
    std::vector<IGAccount> expected = list;
    const auto followers = [this](const IGAccount& account) {
        const IGProfile* profile = profiles.find(account.username);
        // An unknown count becomes -1, which sorts below a known 0 when the order is descending.
        return profile ? profile->followerCount.value_or(-1) : -1;
    };
    // The sort has to be stable, since it is the model for how ties must come out.
    std::ranges::stable_sort(expected, std::greater(), followers);
    EXPECT_EQ(IGListQuery{.sort = IGSort::followers}.apply(list, profiles), IGAccountList(expected));

    // Removing from the sorted list keeps its order, so the same list now serves as the model for
    // search, filter and sort together.
    std::erase_if(expected, [this](const IGAccount& account) {
        const IGProfile* profile = profiles.find(account.username);
        return !profile || profile->isPrivate != true || !account.username.contains(u'1');
    });
    EXPECT_EQ(IGListQuery({.search = u"1"_s, .kind = IGKindFilter::privateOnly, .sort = IGSort::followers})
                  .apply(list, profiles),
              IGAccountList(expected));
    const auto isPublic = [this](const IGAccount& account) {
        const IGProfile* profile = profiles.find(account.username);
        return profile && profile->isPrivate == false;
    };
    std::vector<IGAccount> publicOnes;
    // Copied from the unsorted list, because the query below asks for no sort.
    std::ranges::copy_if(list, std::back_inserter(publicOnes), isPublic);
    EXPECT_EQ(IGListQuery{.kind = IGKindFilter::publicOnly}.apply(list, profiles), IGAccountList(publicOnes));
}

TEST_F(SortTest, TitlesFollowTheLanguage)
{
    // The title is looked up at the call, so the same value gives another text as soon as the
    // language changes.
    localization.setLanguage(IGLanguage::en);
    EXPECT_EQ(titleOf(IGSort::username), u"@ A to Z"_s);
    EXPECT_EQ(titleOf(IGKindFilter::unavailable), u"Deactivated / gone"_s);
    localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(titleOf(IGSort::username), u"@ de A a Z"_s);
    EXPECT_EQ(titleOf(IGKindFilter::unavailable), u"Desativadas / sumiram"_s);
    EXPECT_EQ(rawValue(IGKindFilter::publicOnly), u"Públicas"_s);
}

} // namespace
