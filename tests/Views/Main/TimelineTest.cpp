/*
 * Checks the history page's timeline, from the snapshots on disk through the store to the bands
 * and chips in the detail model's rows. The fixture's start connects both models and opens the
 * history tab, and its helpers flatten the rows into strings and chips that the tests compare. The
 * tests cover the order of the bands, the breaking of chips into lines, the position of each chip
 * and former name, and which rows are inserted when a snapshot arrives. Widths come from the same
 * measure that the expectations use, so no font's pixel sizes are written down.
 */
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Main/DashboardRows.h"
#include "Views/Main/PellarineModel.h"
#include "Views/Main/TimelineRows.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QSignalSpy>

namespace {

struct TimelineTest : AppTest {
    void start(const QList<IGSnapshot>& snapshots)
    {
        writeHistory(paths, snapshots);
        settle(clock, services().store);
        app.attach(services());
        detail.attach(services());
        detail.setApp(&app);
        // The bands are read from the detail model's rows while the app is on the history tab.
        app.go(int(IGTab::history));
    }

    /// The bands of the timeline: "head", "line <text>", "chips <n>" and "renames <n>", each with "|" when it ends its
    /// card.
    QStringList bands()
    {
        // Other rows can stand before the timeline's, so bands skips every kind without the
        // prefix. An index into its result is therefore not a row index of the model. A head with
        // changes gets a star, as in "head *", and a band that closes its card ends in " |".
        QStringList out;
        for (int index = 0; index < detail.rows()->count(); ++index) {
            const QString kind = detail.rows()->kindAt(index);
            if (!kind.startsWith(u"timeline"))
                continue;
            const auto row = detail.rows()->rowAt(index).value<IGTimelineRow>();
            QString text = kind == u"timelineHead"      ? u"head "_s + (row.hasChanges ? u"*"_s : u""_s)
                           : kind == u"timelineLine"    ? u"line "_s + row.text
                           : kind == u"timelineRenames" ? u"renames "_s + QString::number(row.chips.size())
                                                        : u"chips "_s + QString::number(row.chips.size());
            out.append(text + (row.endsCard ? u" |"_s : u""_s));
        }
        return out;
    }

    /// The chips of the timeline's row at `index`.
    QList<IGTimelineChip> chipsAt(int index)
    {
        QList<IGTimelineChip> chips;
        // The chips travel as a list of variants and are unpacked one by one. The index is a row
        // of the whole model, not a position in bands().
        for (const QVariant& chip : detail.rows()->rowAt(index).value<IGTimelineRow>().chips)
            chips.append(chip.value<IGTimelineChip>());
        return chips;
    }

    QStringList chipsOf()
    {
        // Chips of changes and of renames are gathered in row order, so the result also shows the
        // order of the groups across all cards.
        QStringList all;
        for (int index = 0; index < detail.rows()->count(); ++index) {
            const QString kind = detail.rows()->kindAt(index);
            if (kind == u"timelineChips" || kind == u"timelineRenames") {
                for (const IGTimelineChip& chip : chipsAt(index))
                    all.append(chip.username);
            }
        }
        return all;
    }

    AppModel app;
    PellarineModel detail;
};

} // namespace

TEST(TimelineFlow, BreaksLinesWhereTheNextItemNoLongerFits)
{
    // Each number returned is the index of the item that begins a line. Two items take 40 + 6 + 40
    // = 86 of 100, and a third would need 132, so it starts the second line.
    EXPECT_EQ(lineStarts({40, 40, 40}, 6, 100), (QList<qsizetype>{0, 2}));
    // All three need exactly 132, and a line filled to its last unit still fits.
    EXPECT_EQ(lineStarts({40, 40, 40}, 6, 132), (QList<qsizetype>{0}));
    // An item wider than the line stands alone.
    EXPECT_EQ(lineStarts({20, 150, 20}, 6, 100), (QList<qsizetype>{0, 1, 2}));
    // No items give no lines at all, rather than one empty line starting at 0.
    EXPECT_TRUE(lineStarts({}, 6, 100).isEmpty());
}

TEST_F(TimelineTest, EachCardTellsItsChangesInAFixedOrderWithEveryChip)
{
    // Newest first: a rename alone, nothing, a change of every kind, and the baseline.
    start({snapshotOf(march(1), "ana:1 bob:2 cid:3", "ana:1 dan:4"),
           snapshotOf(march(2), "bob:2 cid:3 eve:5", "ana:1 fay:6"),
           snapshotOf(march(3), "bob:2 cid:3 eve:5", "ana:1 fay:6"),
           snapshotOf(march(4), "bob:2 cid.new:3 eve:5", "ana:1 fay:6")});
    // The number after each name identifies the account, so cid:3 turning into cid.new:3 is a
    // rename and not a loss plus a gain. Between 1 and 2 March ana leaves and eve joins the
    // followers, while dan leaves and fay joins the following, which gives the four groups in the
    // third card.
    EXPECT_EQ(bands(), (QStringList{
                           u"head *"_s,
                           u"line Changed username · 1"_s,
                           u"renames 1 |"_s,
                           u"head "_s,
                           u"line No changes in comparable lists for this snapshot. |"_s,
                           u"head *"_s,
                           u"line Unfollowed you · 1"_s,
                           u"chips 1"_s,
                           u"line Started following you · 1"_s,
                           u"chips 1"_s,
                           u"line You unfollowed · 1"_s,
                           u"chips 1"_s,
                           u"line You followed · 1"_s,
                           u"chips 1 |"_s,
                           u"head "_s,
                           u"line First snapshot of these lists: baseline for future comparisons. |"_s,
                       }));
    const QStringList chips = chipsOf();
    // The order follows the cards from the newest down, then the fixed order of groups within a
    // card: lost, gained, unfollowed, followed.
    EXPECT_EQ(chips, (QStringList{u"cid.new"_s, u"ana"_s, u"eve"_s, u"dan"_s, u"fay"_s}));
    // Only the line of renames tells the old name of each chip.
    for (int index = 0; index < detail.rows()->count(); ++index) {
        // Heads and text lines must have no chips, a line of changes has one with an empty former
        // name, and the rename carries the old name with its @.
        const QString kind = detail.rows()->kindAt(index);
        if (kind.startsWith(u"timeline")) {
            QStringList formers;
            for (const IGTimelineChip& chip : chipsAt(index))
                formers.append(chip.former);
            EXPECT_EQ(formers, kind == u"timelineRenames" ? QStringList{u"@cid"_s}
                               : kind == u"timelineChips" ? QStringList{u""_s}
                                                          : QStringList())
                << index;
        }
    }
}

TEST_F(TimelineTest, AGroupOfThousandsShowsEveryChipOnLinesThatFitTheWidth)
{
    QStringList many;
    for (int i = 0; i < 3000; ++i)
        many.append(generatedUsername(i));
    const std::string followers = many.join(u' ').toStdString();
    // Going from an empty followers list to 3000 names makes one single group of 3000 new
    // followers, while the unchanged "x" adds no chip of its own.
    start({snapshotOf(march(1), "", "x"), snapshotOf(march(2), followers, "x")});
    detail.setListWidth(600);
    const QStringList narrow = chipsOf();
    EXPECT_EQ(narrow.size(), 3000);
    // The set has as many names as the list, so no chip is repeated where one line breaks into the
    // next.
    EXPECT_EQ(QSet<QString>(narrow.begin(), narrow.end()).size(), 3000);
    const qsizetype narrowLines = bands().filter(u"chips "_s).size();
    // A new width lays the same chips out again without another snapshot: the number of chips
    // stays and the number of lines drops.
    detail.setListWidth(1100);
    EXPECT_EQ(chipsOf().size(), 3000);
    EXPECT_LT(bands().filter(u"chips "_s).size(), narrowLines);

    // Each line places its chips one after the other, 6 apart, and fits the card beside the rail.
    const IGChipMeasure measure(services().directory.profiles());
    for (int index = 0; index < detail.rows()->count(); ++index) {
        if (detail.rows()->kindAt(index) != u"timelineChips")
            continue;
        // Starting at -6 makes the first chip's expected place -6 + 6 = 0, so the same check
        // serves the first chip and those after it.
        qreal right = -6;
        for (const IGTimelineChip& chip : chipsAt(index)) {
            EXPECT_DOUBLE_EQ(chip.x, right + 6) << chip.username.toStdString();
            // The measure is an upper bound here: a chip may be narrower than its name asks for,
            // but not wider.
            EXPECT_LE(chip.width, measure.chip(chip.username));
            EXPECT_EQ(chip.handle, u'@' + chip.username);
            right = chip.x + chip.width;
        }
        EXPECT_LE(right, 1100 - 28 - 32);
    }
}

TEST_F(TimelineTest, ALineOfRenamesPlacesEachChipAfterItsFormerNameAndTellsWhichChipLiesUnderAPoint)
{
    // Both accounts keep their numbers and change their names, so the newer card holds one line
    // with two renames.
    start({snapshotOf(march(1), "bob:2 cid:3", "x"), snapshotOf(march(2), "bob.new:2 c:3", "x")});
    int renames = 0;
    while (renames < detail.rows()->count() && detail.rows()->kindAt(renames) != u"timelineRenames")
        ++renames;
    const QList<IGTimelineChip> chips = chipsAt(renames);
    ASSERT_EQ(chips.size(), 2);
    const IGChipMeasure measure(services().directory.profiles());
    EXPECT_EQ(chips[0].former, u"@bob"_s);
    EXPECT_EQ(chips[0].handle, u"@bob.new"_s);
    EXPECT_DOUBLE_EQ(chips[0].formerX, 0);
    // The capsule comes after the former name's room.
    EXPECT_DOUBLE_EQ(chips[0].x, measure.rename({.from = u"bob"_s, .to = u"bob.new"_s}) - measure.chip(u"bob.new"_s));
    // The 6 between items is counted from the end of one capsule to the next former name, since a
    // rename is laid out as one item.
    EXPECT_DOUBLE_EQ(chips[1].formerX, chips[0].x + chips[0].width + 6);
    EXPECT_GT(chips[1].x, chips[1].formerX);

    const auto row = detail.rows()->rowAt(renames).value<IGTimelineRow>();
    struct Point {
        qreal x;
        int chip;
        bool avatar;
    };
    // A chip covers its left edge but not its right one: x itself hits chip 0, while x + width
    // already misses it. Former names, gaps and the space after the last chip give -1, and the
    // avatar counts only up to avatarEnd from the capsule's left edge.
    for (const Point& point : std::initializer_list<Point>{
             {chips[0].formerX + 2, -1, false}, // on the former name
             {chips[0].x, 0, true}, // the capsule's left edge
             {chips[0].x + IGTimelineChip::avatarEnd - 1, 0, true}, // the avatar's right edge
             {chips[0].x + IGTimelineChip::avatarEnd + 1, 0, false},
             {chips[0].x + chips[0].width, -1, false}, // between the chips
             {chips[1].x + chips[1].width - 1, 1, false},
             {chips[1].x + chips[1].width + 40, -1, false},
         }) {
        EXPECT_EQ(row.chipAt(point.x), point.chip) << point.x;
        EXPECT_EQ(row.avatarAt(point.x), point.avatar) << point.x;
    }
    EXPECT_EQ(row.usernameOf(1), u"c"_s);
    // The -1 that chipAt gives for a miss can be passed straight to usernameOf, which answers with
    // an empty name. An index one past the last chip does the same.
    EXPECT_EQ(row.usernameOf(-1), QString());
    EXPECT_EQ(row.usernameOf(2), QString());
}

TEST_F(TimelineTest, ANewSnapshotAddsItsCardInFrontAndLeavesTheOthersTheirBands)
{
    start({snapshotOf(march(1), "ana:1 bob:2", "ana:1"), snapshotOf(march(2), "bob:2 cid:3", "ana:1")});
    const QStringList before = bands();
    // The spies are made after the first history has loaded, so they record only what the added
    // snapshot does to the rows.
    QSignalSpy inserted(detail.rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(detail.rows(), &QAbstractItemModel::rowsRemoved);

    addSnapshots(clock, services().store, {snapshotOf(march(3), "bob:2 cid:3 dan:4", "ana:1")});

    // The new card has a head, a line for dan as a new follower and a line with his chip. Dropping
    // those three must leave the old bands exactly as they were.
    EXPECT_EQ(bands().mid(3), before) << "the new card, of three bands, comes first";
    // No row may be removed: rebuilding the list would show the same bands but would fail here.
    EXPECT_EQ(removed.count(), 0);
    int firstBand = 0;
    while (!detail.rows()->kindAt(firstBand).startsWith(u"timeline"))
        ++firstBand;
    // Its bands come in one piece; the banner of the new snapshot may come above them.
    ASSERT_FALSE(inserted.isEmpty());
    EXPECT_EQ(inserted.last()[1].toInt(), firstBand);
    // The signal's arguments are the parent, the first row and the last row, the last one
    // included, so three bands end at firstBand + 2.
    EXPECT_EQ(inserted.last()[2].toInt(), firstBand + 2);
}
