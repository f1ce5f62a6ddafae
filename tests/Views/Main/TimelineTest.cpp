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
        app.go(int(IGTab::history));
    }

    /// The bands of the timeline: "head", "line <text>", "chips <n>" and "renames <n>", each with "|" when it ends its
    /// card.
    QStringList bands()
    {
        QStringList out;
        for (int index = 0; index < detail.rows()->count(); ++index) {
            const QString kind = detail.rows()->kindAt(index);
            if (!kind.startsWith(u"timeline"))
                continue;
            const auto row = detail.rows()->rowAt(index).value<IGTimelineRow>();
            QString text = kind == u"timelineHead"      ? u"head "_s + (row.hasChanges ? u"*"_s : u""_s)
                           : kind == u"timelineLine"    ? u"line "_s + row.text
                           : kind == u"timelineRenames" ? u"renames "_s + QString::number(row.usernames.size())
                                                        : u"chips "_s + QString::number(row.usernames.size());
            out.append(text + (row.endsCard ? u" |"_s : u""_s));
        }
        return out;
    }

    QStringList chipsOf()
    {
        QStringList all;
        for (int index = 0; index < detail.rows()->count(); ++index) {
            const QString kind = detail.rows()->kindAt(index);
            if (kind == u"timelineChips" || kind == u"timelineRenames")
                all += detail.rows()->rowAt(index).value<IGTimelineRow>().usernames;
        }
        return all;
    }

    AppModel app;
    PellarineModel detail;
};

} // namespace

TEST(TimelineFlow, BreaksLinesWhereTheNextItemNoLongerFits)
{
    EXPECT_EQ(lineStarts({40, 40, 40}, 6, 100), (QList<qsizetype>{0, 2}));
    EXPECT_EQ(lineStarts({40, 40, 40}, 6, 132), (QList<qsizetype>{0}));
    // An item wider than the line stands alone.
    EXPECT_EQ(lineStarts({20, 150, 20}, 6, 100), (QList<qsizetype>{0, 1, 2}));
    EXPECT_TRUE(lineStarts({}, 6, 100).isEmpty());
}

TEST_F(TimelineTest, EachCardTellsItsChangesInAFixedOrderWithEveryChip)
{
    // Newest first: a rename alone, nothing, a change of every kind, and the baseline.
    start({snapshotOf(march(1), "ana:1 bob:2 cid:3", "ana:1 dan:4"),
           snapshotOf(march(2), "bob:2 cid:3 eve:5", "ana:1 fay:6"),
           snapshotOf(march(3), "bob:2 cid:3 eve:5", "ana:1 fay:6"),
           snapshotOf(march(4), "bob:2 cid.new:3 eve:5", "ana:1 fay:6")});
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
    EXPECT_EQ(chips, (QStringList{u"cid.new"_s, u"ana"_s, u"eve"_s, u"dan"_s, u"fay"_s}));
    // Only the line of renames tells the old name of each chip.
    for (int index = 0; index < detail.rows()->count(); ++index) {
        const QString kind = detail.rows()->kindAt(index);
        if (kind.startsWith(u"timeline")) {
            EXPECT_EQ(detail.rows()->rowAt(index).value<IGTimelineRow>().formerHandles,
                      kind == u"timelineRenames" ? QStringList{u"@cid"_s} : QStringList())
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
    start({snapshotOf(march(1), "", "x"), snapshotOf(march(2), followers, "x")});
    detail.setListWidth(600);
    const QStringList narrow = chipsOf();
    EXPECT_EQ(narrow.size(), 3000);
    EXPECT_EQ(QSet<QString>(narrow.begin(), narrow.end()).size(), 3000);
    const qsizetype narrowLines = bands().filter(u"chips "_s).size();
    detail.setListWidth(1100);
    EXPECT_EQ(chipsOf().size(), 3000);
    EXPECT_LT(bands().filter(u"chips "_s).size(), narrowLines);

    // Each line fits the card beside the rail.
    const IGChipMeasure measure(services().directory.profiles());
    for (int index = 0; index < detail.rows()->count(); ++index) {
        if (detail.rows()->kindAt(index) != u"timelineChips")
            continue;
        const QStringList line = detail.rows()->rowAt(index).value<IGTimelineRow>().usernames;
        qreal width = -6;
        for (const QString& username : line)
            width += measure.chip(username) + 6;
        EXPECT_LE(width, 1100 - 28 - 32);
    }
}

TEST_F(TimelineTest, ANewSnapshotAddsItsCardInFrontAndLeavesTheOthersTheirBands)
{
    start({snapshotOf(march(1), "ana:1 bob:2", "ana:1"), snapshotOf(march(2), "bob:2 cid:3", "ana:1")});
    const QStringList before = bands();
    QSignalSpy inserted(detail.rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(detail.rows(), &QAbstractItemModel::rowsRemoved);

    addSnapshots(clock, services().store, {snapshotOf(march(3), "bob:2 cid:3 dan:4", "ana:1")});

    EXPECT_EQ(bands().mid(3), before) << "the new card, of three bands, comes first";
    EXPECT_EQ(removed.count(), 0);
    int firstBand = 0;
    while (!detail.rows()->kindAt(firstBand).startsWith(u"timeline"))
        ++firstBand;
    // Its bands come in one piece; the banner of the new snapshot may come above them.
    ASSERT_FALSE(inserted.isEmpty());
    EXPECT_EQ(inserted.last()[1].toInt(), firstBand);
    EXPECT_EQ(inserted.last()[2].toInt(), firstBand + 2);
}
