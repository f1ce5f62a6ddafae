/*
 * Checks the model behind the detail view of a tracked account: the feed of changes, the list of
 * accounts followed now, the header and the controls. Each test edits the fixture's `account`,
 * stores it and then opens a model on its id, so the order of edit, store() and open() matters.
 * The feed and the list come out as one sequence of typed rows, which rowsOf() turns into short
 * strings to compare whole layouts at once. What the controls change is read back from the
 * engine's account.
 */
#include "Core/SettingsKeys.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "TrackedViewTest.h"
#include "Views/Tracked/IGTrackedDetailModel.h"

using testing::ElementsAre;

namespace {

using Kind = IGTrackedEvent::Kind;

struct TrackedDetailTest : TrackedViewTest {
    /// The kinds of the rows and what each names, in order; a line's columns are parted by "|".
    QStringList rowsOf(IGTrackedDetailModel& detail)
    {
        QStringList rows;
        RowModel& model = *detail.rows();
        for (int row = 0; row < model.count(); ++row) {
            const QVariant value = model.rowAt(row);
            QStringList names;
            // The exact type in the variant tells what the row holds. A row of a type not listed
            // here gives its kind alone.
            if (value.metaType() == QMetaType::fromType<IGTrackedBoxLine>()) {
                // A cell without a person gives its title, and a blank cell an empty name. The
                // empty names keep the columns in place: "boxPeople dani||" is one account and two
                // blank columns.
                for (const IGTrackedBoxCell& cell : value.value<IGTrackedBoxLine>().cells)
                    names.append(cell.person.username.isEmpty() ? cell.title : cell.person.username);
            } else if (value.metaType() == QMetaType::fromType<IGTrackedEntriesRow>()) {
                for (const IGTrackedPerson& person : value.value<IGTrackedEntriesRow>().cells)
                    names.append(person.username);
            } else if (value.metaType() == QMetaType::fromType<IGTrackedReadRow>()) {
                names.append(value.value<IGTrackedReadRow>().title);
            } else if (value.metaType() == QMetaType::fromType<IGTrackedListHead>()) {
                names.append(value.value<IGTrackedListHead>().title);
            } else if (value.metaType() == QMetaType::fromType<IGTrackedPlaceholder>()) {
                names.append(value.value<IGTrackedPlaceholder>().title);
            }
            // Joined with nothing between them first, to see whether there is any name at all: a
            // closing row of three columns would otherwise read "boxEnd ||". trimmed() then
            // removes the space that an empty name leaves behind the kind.
            const QString name = names.join(QString()).isEmpty() ? QString() : names.join(u'|');
            rows.append((model.kindAt(row) + u' ' + name).trimmed());
        }
        return rows;
    }

    /// The line of boxes that a row holds.
    static IGTrackedBoxLine boxesOf(IGTrackedDetailModel& detail, int row)
    {
        // value() gives a default-built line when the row holds another type, so a wrong row
        // number shows up as missing cells and not as an error here.
        return detail.rows()->rowAt(row).value<IGTrackedBoxLine>();
    }

    /// The accounts of a line of the current list.
    static QList<IGTrackedPerson> entriesOf(IGTrackedDetailModel& detail, int row)
    {
        return detail.rows()->rowAt(row).value<IGTrackedEntriesRow>().cells;
    }

    // A placeholder, when there is one, stands in the first row, where the feed's first card would
    // be. With a card there the title comes back empty.
    static IGTrackedPlaceholder placeholderOf(IGTrackedDetailModel& detail)
    {
        return detail.rows()->rowAt(0).value<IGTrackedPlaceholder>();
    }

    // The account must have been stored before. The caller owns the model.
    std::unique_ptr<IGTrackedDetailModel> open(const QString& id)
    {
        auto detail = make<IGTrackedDetailModel>();
        detail->setAccountID(id);
        return detail;
    }

    // Events of the same time land in one card, so the tests share these two instants; 48 hours
    // apart, they give the cards of March 10 and March 8.
    const Instant now = clock.now();
    const Instant earlier = now - 48h;
    // An account past its baseline: a complete list, though an empty one, after three reads. It
    // must be declared after `now`, which its initializer uses.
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
    // The four events of `now` make one card and the last event another. Within a card the boxes
    // have an order of their own, follows before unfollows, although the unfollow is stored first.
    account.events = {
        {Kind::unfollowed, u"ana"_s, {}, now, earlier},
        {Kind::followed, u"bob"_s, {}, now, earlier},
        {Kind::newFollower, u"carla"_s, {}, now, earlier},
        {Kind::followed, u"dani"_s, {}, now, earlier},
        {Kind::followed, u"anabela"_s, {}, earlier, earlier - 24h},
    };
    store(account);
    const auto detail = open(u"A"_s);
    EXPECT_THAT(rowsOf(*detail),
                ElementsAre(u"read March 10, 2026", u"boxTitles Started following", u"boxPeople bob", u"boxPeople dani",
                            u"boxEnd", u"boxTitles Unfollowed", u"boxPeople ana", u"boxEnd", u"boxTitles New follower",
                            u"boxPeople carla", u"boxEnd", u"readEnd", u"read March 8, 2026",
                            u"boxTitles Started following", u"boxPeople anabela", u"boxEnd", u"readEnd",
                            u"listHeading Who @star follows now", u"listEnd"));

    // Side by side, a shorter box ends on the row after its last account, the longest one on the line's last row.
    detail->setBoxColumns(3);
    EXPECT_THAT(rowsOf(*detail).first(6),
                ElementsAre(u"read March 10, 2026", u"boxTitles Started following|Unfollowed|New follower",
                            u"boxPeople bob|ana|carla", u"boxPeople dani||", u"boxEnd", u"readEnd"));
    // Row 3 is "boxPeople dani||": the first box goes on, while the other two held one account
    // each and are closed here.
    const QList<IGTrackedBoxCell> second = boxesOf(*detail, 3).cells;
    EXPECT_TRUE(second[0].inBox);
    EXPECT_FALSE(second[1].inBox);
    EXPECT_TRUE(second[1].cap);
    // Row 4 closes the one box that is still open.
    const QList<IGTrackedBoxCell> ends = boxesOf(*detail, 4).cells;
    EXPECT_TRUE(ends[0].cap);
    EXPECT_FALSE(ends[1].cap) << "already closed";
    detail->setBoxColumns(2);
    EXPECT_THAT(rowsOf(*detail).mid(1, 5), ElementsAre(u"boxTitles Started following|Unfollowed", u"boxPeople bob|ana",
                                                       u"boxPeople dani|", u"boxEnd", u"boxTitles New follower"));
    // Two columns put the three boxes on two lines, whose title rows are 1 and 5; only the upper
    // line is the card's first.
    EXPECT_TRUE(boxesOf(*detail, 1).first);
    EXPECT_FALSE(boxesOf(*detail, 5).first);

    // The filter and the search apply together: ana matches the search but was unfollowed, so
    // anabela is left and the card of March 10 goes.
    detail->setFilter(int(Kind::followed));
    detail->setQuery(u"ana"_s);
    EXPECT_THAT(rowsOf(*detail).first(3),
                ElementsAre(u"read March 8, 2026", u"boxTitles Started following", u"boxPeople anabela"));
    const QList<IGTrackedChip> chips = detail->chips();
    ASSERT_EQ(chips.size(), 5) << "follower chips, as followers are read";
    // The first chip counts all five events, the second the three follows: bob, dani and anabela.
    EXPECT_EQ(chips[0].count, u"5");
    EXPECT_EQ(chips[1].count, u"3") << "the counts ignore the filter and the search";
    EXPECT_TRUE(chips[1].selected);

    // No stored event is of this kind, so a placeholder takes the place of the cards.
    detail->setFilter(int(Kind::lostFollower));
    EXPECT_EQ(placeholderOf(*detail).title, u"Nothing matches this filter");
}

TEST_F(TrackedDetailTest, PlaceholdersTellHowFarTheBaselineIs)
{
    // The baseline is done after two reads. Without a number of reads, a stored list makes the
    // difference between a baseline at 0 of 2 and the wait for a first read.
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
        // Ends the app of the case before, so that each case starts from an account loaded anew.
        // The model of that case is already gone, as it lived inside the loop's body.
        quit();
        account.followingReads = reads;
        account.followingComplete = reads.has_value(); // else the loader takes a stored list for one complete read
        account.following = hasList ? std::optional(QList<IGAccount>()) : std::nullopt;
        store(account);
        const auto detail = open(u"A"_s);
        EXPECT_EQ(placeholderOf(*detail).title, QString::fromUtf8(title));
    }
    // The last case is still stored, so this opens the state after two complete reads.
    const auto detail = open(u"A"_s);
    EXPECT_EQ(placeholderOf(*detail).text,
              u"Baseline from Mar 10. When @star follows or unfollows someone, it will appear here.");
    ASSERT_EQ(detail->chips().size(), 3) << "no follower chips while followers are not read and none is stored";
}

TEST_F(TrackedDetailTest, TheCurrentListOpensAHundredAtATimeAndSearchesStoredNames)
{
    QList<IGAccount> following;
    // Padded to three digits, the names run from p001 to p250.
    for (int number = 1; number <= 250; ++number)
        following.append({u"p%1"_s.arg(number, 3, 10, QChar(u'0'))});
    account.following = following;
    // The search for "bonita" below must find p200 in spite of the capitals, while p201's name of
    // blanks must give no match.
    account.profiles.insert(u"p200"_s, IGProfile{.username = u"p200"_s, .fullName = u"  Maria BONITA "_s});
    account.profiles.insert(u"p201"_s, IGProfile{.username = u"p201"_s, .fullName = u"   "_s});
    store(account);
    const auto detail = open(u"A"_s);
    detail->setListColumns(3);
    // Counts accounts for "entries", where a row holds up to three of them, and rows for every
    // other kind.
    const auto count = [&detail](const QString& kind) {
        int found = 0;
        for (int row = 0; row < detail->rows()->count(); ++row) {
            if (detail->rows()->kindAt(row) == kind)
                found += kind == u"entries" ? int(entriesOf(*detail, row).size()) : 1;
        }
        return found;
    };
    // The last row is the list's end, so the offer to show more is the row before it. Once all
    // accounts are shown, the last line of them stands there.
    const auto beforeLast = [&detail] {
        return detail->rows()->rowAt(detail->rows()->count() - 2).value<IGTrackedMore>();
    };
    EXPECT_EQ(count(u"entries"_s), 0);
    // The list starts folded. Unfolded, it shows 100, 200 and then all 250, and the offer names
    // what is left when that is under a hundred.
    detail->toggleList();
    EXPECT_EQ(count(u"entries"_s), 100);
    EXPECT_EQ(beforeLast().text, u"Show 100 more");
    detail->showMore();
    EXPECT_EQ(count(u"entries"_s), 200);
    EXPECT_EQ(beforeLast().text, u"Show 50 more");
    detail->showMore();
    EXPECT_EQ(count(u"entries"_s), 250);
    EXPECT_EQ(count(u"more"_s), 0);
    EXPECT_EQ(entriesOf(*detail, detail->rows()->count() - 2).size(), 1) << "250 in lines of 3 leave one in the last";

    detail->setQuery(u"bonita"_s);
    EXPECT_EQ(count(u"entries"_s), 1);
    EXPECT_EQ(entriesOf(*detail, detail->rows()->count() - 2).first().username, u"p200");
    // The one match leaves a heading, a single line and the end, so the heading is third from
    // last.
    const auto heading = detail->rows()->rowAt(detail->rows()->count() - 3).value<IGTrackedListHead>();
    EXPECT_EQ(heading.count, u"250") << "the search does not change the heading";
}

TEST_F(TrackedDetailTest, TheHeaderShowsTheStateAndTheControlsChangeTheEngine)
{
    account.lastCheck.reset();
    account.following.reset();
    // With neither a list nor a check, this count is all the header has to go by, and 1234 is
    // shortened to 1.2K.
    account.followingCount = 1234;
    account.events = {{Kind::followed, u"me.myself"_s, {}, now, now}};
    store(account);
    // The stored name has capitals and the name asked for has none, yet it must be known as the
    // user's own.
    services().settings.set(Keys::igOwnUsername, u"Me.Myself"_s);
    const auto detail = open(u"A"_s);
    EXPECT_EQ(detail->followingText(), u"1.2K following");
    EXPECT_EQ(detail->followingTip(), u"");
    EXPECT_EQ(detail->followersText(), u"— followers");
    EXPECT_EQ(detail->statusText(), u"First read on demand");
    EXPECT_EQ(detail->relation(u"me.myself"_s)->first, u"you");
    EXPECT_EQ(detail->relation(u"someone"_s), std::nullopt);

    const QStringList labels = detail->frequencyLabels();
    ASSERT_EQ(labels.size(), 8);
    EXPECT_EQ(labels[0], u"Use global schedule");
    EXPECT_EQ(labels[5], u"Every 2 days");
    detail->setFrequencyIndex(5);
    EXPECT_EQ(tracked().account(u"A"_s)->automaticIntervalHours, 48);
    // Takes hours, where setFrequencyIndex() takes a place in the list: 6 hours are at index 2, as
    // the 48 hours above were at 5.
    detail->setFrequency(6);
    EXPECT_EQ(detail->frequencyIndex(), 2);
    // Index 1 stores 0 hours, which is not the same as no value: 0 is this account's own choice,
    // while an empty interval follows the global schedule. Passing -1 hours below brings the empty
    // one back.
    detail->setFrequencyIndex(1);
    EXPECT_EQ(tracked().account(u"A"_s)->automaticIntervalHours, 0);
    detail->setFrequency(-1);
    EXPECT_EQ(detail->frequencyIndex(), 0);
    EXPECT_EQ(tracked().account(u"A"_s)->automaticIntervalHours, std::nullopt);

    // Asking changes nothing yet. Dismissing leaves the account tracked, and it takes remove() to
    // end that.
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
        // Each event has a stored profile of the same name, so one that the directory lacks can
        // only have been left out by the limit.
        account.events.append({Kind::followed, name, {}, now, now});
        account.profiles.insert(name, IGProfile{.username = name, .firstSeen = now, .lastSeen = now});
    }
    store(account);
    const auto detail = open(u"A"_s);
    // Both sides of the edge: the 400th event's profile is handed over and the 401st is not. All
    // events have the same time, so their stored order decides which are first.
    EXPECT_TRUE(services().directory.profile(u"e0400"_s));
    EXPECT_FALSE(services().directory.profile(u"e0401"_s));
}

} // namespace
