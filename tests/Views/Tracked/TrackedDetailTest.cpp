#include "Core/SettingsKeys.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "TrackedViewTest.h"
#include "Views/Tracked/IGTrackedDetailModel.h"

using testing::ElementsAre;

namespace {

using Kind = IGTrackedEvent::Kind;

struct TrackedDetailTest : TrackedViewTest {
    /// The kinds of the rows and what each names, in order.
    QStringList rowsOf(IGTrackedDetailModel& detail)
    {
        QStringList rows;
        RowModel& model = *detail.rows();
        for (int row = 0; row < model.count(); ++row) {
            const QVariantMap values = model.rowAt(row).toMap();
            const QString name = values.value(u"username"_s, values.value(u"title"_s)).toString();
            rows.append(model.kindAt(row) + u' ' + name);
        }
        return rows;
    }

    std::unique_ptr<IGTrackedDetailModel> open(const QString& id)
    {
        auto detail = make<IGTrackedDetailModel>();
        detail->setAccountID(id);
        return detail;
    }

    const Instant now = clock.now();
    const Instant earlier = now - 48h;
    IGTrackedAccount account{.id = u"A"_s,
                             .username = u"star"_s,
                             .addedAt = now - 30 * 24h,
                             .following = QList<IGAccount>{},
                             .followingAt = now,
                             .followingComplete = true,
                             .followingReads = 3,
                             .lastCheck = now};
};

TEST_F(TrackedDetailTest, TheFeedHasACardForEachReadWithABoxForEachKind)
{
    account.trackFollowers = true;
    account.events = {
        {Kind::unfollowed, u"ana"_s, {}, now, earlier},
        {Kind::followed, u"bob"_s, {}, now, earlier},
        {Kind::newFollower, u"carla"_s, {}, now, earlier},
        {Kind::followed, u"dani"_s, {}, now, earlier},
        {Kind::followed, u"anabela"_s, {}, earlier, earlier - 24h},
    };
    store(account);
    const auto detail = open(u"A"_s);
    EXPECT_THAT(rowsOf(*detail), ElementsAre(u"read March 10, 2026", u"kind Started following", u"person bob",
                                             u"person dani", u"kind Unfollowed", u"person ana", u"kind New follower",
                                             u"person carla", u"read March 8, 2026", u"kind Started following",
                                             u"person anabela", u"listHeading Who @star follows now"));

    detail->setFilter(int(Kind::followed));
    detail->setQuery(u"ana"_s);
    EXPECT_THAT(rowsOf(*detail).first(3),
                ElementsAre(u"read March 8, 2026", u"kind Started following", u"person anabela"));
    const QVariantList chips = detail->chips();
    ASSERT_EQ(chips.size(), 5) << "follower chips, as followers are read";
    EXPECT_EQ(chips[0].toMap().value(u"count"_s).toString(), u"5");
    EXPECT_EQ(chips[1].toMap().value(u"count"_s).toString(), u"3") << "the counts ignore the filter and the search";
    EXPECT_TRUE(chips[1].toMap().value(u"selected"_s).toBool());

    detail->setFilter(int(Kind::lostFollower));
    EXPECT_EQ(detail->rows()->rowAt(0).toMap().value(u"title"_s).toString(), u"Nothing matches this filter");
}

TEST_F(TrackedDetailTest, PlaceholdersTellHowFarTheBaselineIs)
{
    const struct {
        std::optional<int> reads;
        bool hasList;
        const char* title;
    } cases[] = {
        {std::nullopt, false, "Waiting for first read"},
        {std::nullopt, true, "Building baseline (0 of 2 reads)"},
        {1, true, "Building baseline (1 of 2 reads)"},
        {2, true, "Nothing changed yet"},
    };
    for (const auto& [reads, hasList, title] : cases) {
        quit();
        account.followingReads = reads;
        account.followingComplete = reads.has_value(); // else the loader takes a stored list for one complete read
        account.following = hasList ? std::optional(QList<IGAccount>()) : std::nullopt;
        store(account);
        const auto detail = open(u"A"_s);
        EXPECT_EQ(detail->rows()->rowAt(0).toMap().value(u"title"_s).toString(), QString::fromUtf8(title));
    }
    const auto detail = open(u"A"_s);
    EXPECT_EQ(detail->rows()->rowAt(0).toMap().value(u"text"_s).toString(),
              u"Baseline from Mar 10. When @star follows or unfollows someone, it will appear here.");
    ASSERT_EQ(detail->chips().size(), 3) << "no follower chips while followers are not read and none is stored";
}

TEST_F(TrackedDetailTest, TheCurrentListOpensAHundredAtATimeAndSearchesStoredNames)
{
    QList<IGAccount> following;
    for (int number = 1; number <= 250; ++number)
        following.append({u"p%1"_s.arg(number, 3, 10, QChar(u'0'))});
    account.following = following;
    account.profiles.insert(u"p200"_s, IGProfile{.username = u"p200"_s, .fullName = u"  Maria BONITA "_s});
    account.profiles.insert(u"p201"_s, IGProfile{.username = u"p201"_s, .fullName = u"   "_s});
    store(account);
    const auto detail = open(u"A"_s);
    const auto count = [&detail](const QString& kind) {
        int found = 0;
        for (int row = 0; row < detail->rows()->count(); ++row)
            found += detail->rows()->kindAt(row) == kind;
        return found;
    };
    EXPECT_EQ(count(u"entry"_s), 0);
    detail->toggleList();
    EXPECT_EQ(count(u"entry"_s), 100);
    const int last = detail->rows()->count() - 1;
    EXPECT_EQ(detail->rows()->rowAt(last).toMap().value(u"text"_s).toString(), u"Show 100 more");
    detail->showMore();
    EXPECT_EQ(count(u"entry"_s), 200);
    EXPECT_EQ(detail->rows()->rowAt(detail->rows()->count() - 1).toMap().value(u"text"_s).toString(), u"Show 50 more");
    detail->showMore();
    EXPECT_EQ(count(u"entry"_s), 250);
    EXPECT_EQ(count(u"more"_s), 0);

    detail->setQuery(u"bonita"_s);
    EXPECT_EQ(count(u"entry"_s), 1);
    EXPECT_EQ(detail->rows()->rowAt(detail->rows()->count() - 1).toMap().value(u"username"_s).toString(), u"p200");
    const QVariantMap heading = detail->rows()->rowAt(detail->rows()->count() - 2).toMap();
    EXPECT_EQ(heading.value(u"count"_s).toString(), u"250") << "the search does not change the heading";
}

TEST_F(TrackedDetailTest, TheHeaderShowsTheStateAndTheControlsChangeTheEngine)
{
    account.lastCheck.reset();
    account.following.reset();
    account.followingCount = 1234;
    account.events = {{Kind::followed, u"me.myself"_s, {}, now, now}};
    store(account);
    services().settings.set(Keys::igOwnUsername, u"Me.Myself"_s);
    const auto detail = open(u"A"_s);
    EXPECT_EQ(detail->followingText(), u"1.2K following");
    EXPECT_EQ(detail->followingTip(), u"");
    EXPECT_EQ(detail->followersText(), u"— followers");
    EXPECT_EQ(detail->statusText(), u"First read on demand");
    EXPECT_EQ(detail->relation(u"me.myself"_s)->first, u"you");
    EXPECT_EQ(detail->relation(u"someone"_s), std::nullopt);

    const QVariantList entries = detail->frequencies();
    ASSERT_EQ(entries.size(), 8);
    EXPECT_EQ(entries[0].toMap().value(u"label"_s).toString(), u"Use global schedule");
    EXPECT_EQ(entries[5].toMap().value(u"label"_s).toString(), u"Every 2 days");
    detail->setFrequency(6);
    EXPECT_EQ(tracked().account(u"A"_s)->automaticIntervalHours, 6);
    detail->setFrequency(-1);
    EXPECT_EQ(detail->frequency(), -1);
    EXPECT_EQ(tracked().account(u"A"_s)->automaticIntervalHours, std::nullopt);

    detail->askToRemove();
    EXPECT_EQ(detail->confirmTitle(), u"Stop tracking @star?");
    detail->dismissRemove();
    EXPECT_TRUE(tracked().account(u"A"_s));
    detail->askToRemove();
    detail->remove();
    EXPECT_FALSE(tracked().account(u"A"_s));
}

TEST_F(TrackedDetailTest, OpeningHandsTheProfilesOfTheFirstFourHundredEventsToTheDirectory)
{
    for (int number = 1; number <= 1000; ++number) {
        const QString name = u"e%1"_s.arg(number, 4, 10, QChar(u'0'));
        account.events.append({Kind::followed, name, {}, now, now});
        account.profiles.insert(name, IGProfile{.username = name, .firstSeen = now, .lastSeen = now});
    }
    store(account);
    const auto detail = open(u"A"_s);
    EXPECT_TRUE(services().directory.profile(u"e0400"_s));
    EXPECT_FALSE(services().directory.profile(u"e0401"_s));
}

} // namespace
