/*
 * Checks the sheet about one person: the relation, counts, details, link, history and private
 * note. A model test first writes snapshots and waits for the store, then gives the model a
 * username and attaches the services; changing the username later moves the same model to another
 * person. Facts from the lists and facts from a stored profile are tested apart, since a person
 * may have only the former. The view tests at the end open the real sheet and measure where its
 * parts stand.
 */
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Navigation/AppModel.h"
#include "Views/Person/IGNoteEditorModel.h"
#include "Views/Person/IGPersonSheetModel.h"
#include "support/History/Histories.h"

#include <QDir>
#include <QFile>

namespace {

struct PersonSheetTest : AppTest {
    void start(const QList<IGSnapshot>& snapshots)
    {
        // Must run before a model is attached: the snapshots go to disk first, then the store is
        // given time to take them in.
        writeHistory(paths, snapshots);
        settle(clock, services().store);
    }

    // Clears the one profile of the fixture and returns a reference to it. Each call discards what
    // was filled in before, so save() has to come between two people, and references from earlier
    // calls then point at the new person's data.
    IGProfile& stored(const QString& username)
    {
        profile = IGProfile{};
        profile.username = username;
        profile.firstSeen = march(1);
        return profile;
    }

    // Until this call the directory knows nothing of the fields set through stored().
    void save() { services().directory.upsert(profile); }

    /// The value of the detail row with `symbol`, or none.
    std::optional<QString> detail(IGPersonSheetModel& model, const QString& symbol)
    {
        // Returns the first row with the symbol. The optional keeps a row that was left out apart
        // from a row whose value is empty.
        for (const IGPersonFact& row : model.details()) {
            if (row.symbol == symbol)
                return row.value;
        }
        return std::nullopt;
    }

    IGProfile profile;
};

} // namespace

TEST(PersonSheetRatio, ReadsTheShareOfFollowersToFollowing)
{
    // The larger count is divided by the smaller: 300/200 and 150/100 both give 1.5 and differ
    // only in wording. At 140/100 = 1.4 the two still count as balanced. Large ratios are neither
    // capped nor grouped, and a zero on either side gives no text.
    struct Case {
        qint64 followers, following;
        std::optional<QString> text;
    };
    const QList<Case> cases{
        {300, 200, u"1.5× more followers than following"_s},
        {100, 150, u"follows 1.5× more than followed"_s},
        {100, 140, u"balanced"_s},
        {1000, 1, u"1000.0× more followers than following"_s},
        {5, 0, std::nullopt},
        // No followers would be an unbounded ratio: the row is left out.
        {0, 12, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IGPersonSheetModel::ratioText(c.followers, c.following), c.text) << c.followers << "/" << c.following;
}

TEST(PersonSheetLink, ShowsTheHostAndOpensOnlyWebAddresses)
{
    EXPECT_EQ(IGPersonSheetModel::linkLabel(u"https://www.example.com/a"_s), u"example.com");
    EXPECT_EQ(IGPersonSheetModel::linkLabel(u"https://awww.com"_s), u"awww.com") << "only a leading www. goes";
    EXPECT_EQ(IGPersonSheetModel::linkLabel(u"https://www.www.site.org"_s), u"www.site.org") << "and only once";
    // A mail address has no host to show, so the whole text becomes the label. The two cases after
    // it, a space inside the host and a blank text, give no label at all.
    EXPECT_EQ(IGPersonSheetModel::linkLabel(u"mailto:ana@example.com"_s), u"mailto:ana@example.com");
    EXPECT_EQ(IGPersonSheetModel::linkLabel(u"http://exa mple.com"_s), std::nullopt);
    EXPECT_EQ(IGPersonSheetModel::linkLabel(u"  "_s), std::nullopt);

    // Opening needs both an http or https scheme and a host. The last of the refused addresses has
    // the right scheme but an empty host.
    EXPECT_TRUE(IGPersonSheetModel::isOpenable(QUrl(u"https://example.com"_s)));
    EXPECT_TRUE(IGPersonSheetModel::isOpenable(QUrl(u"http://example.com/x"_s)));
    for (const QString& text : {u"file:///etc/passwd"_s, u"javascript:alert(1)"_s, u"ftp://example.com"_s,
                                u"mailto:ana@example.com"_s, u"https:///nohost"_s})
        EXPECT_FALSE(IGPersonSheetModel::isOpenable(QUrl(text))) << text.toStdString();
}

TEST_F(PersonSheetTest, AnAccountKnownOnlyFromTheListsShowsTheHistoryAlone)
{
    // Gives each relation one person: ana is mutual, cid and dan are followed without following
    // back, and bob, never followed, leaves the followers on day 2.
    start({snapshotOf(march(1), "ana bob", "ana cid"), snapshotOf(march(2), "ana", "ana cid dan")});
    IGPersonSheetModel model;
    model.setUsername(u"ana"_s);
    model.attach(services());

    EXPECT_EQ(model.badgeText(), u"Mutual · you follow each other");
    EXPECT_EQ(model.badgeColor(), u"Style.mutual");
    // Without a stored profile the form is 2 while loading and 0 afterwards. Either may hold at
    // this moment, so the expected value follows loading().
    EXPECT_EQ(model.statsForm(), model.loading() ? 2 : 0);
    EXPECT_EQ(model.displayName(), u"");
    EXPECT_EQ(model.biography(), u"");
    EXPECT_EQ(model.linkText(), u"");
    EXPECT_EQ(model.details().size(), 1);
    // Ana is in both lists in both snapshots. Presence alone makes no history row; only a change
    // does.
    EXPECT_EQ(model.history().size(), 0);
    EXPECT_EQ(model.historyEmpty(), u"No changes recorded across your snapshots.");
    const QList<IGPersonTile> tiles = model.tiles();
    EXPECT_EQ(tiles[0].word, u"Yes");
    EXPECT_TRUE(tiles[0].since.startsWith(u"in list since "_s));
    EXPECT_TRUE(model.showsFollow());
    EXPECT_EQ(model.handle(), u"@ana");
    EXPECT_EQ(model.copyUsernameText(), u"Copy @ana");

    struct Case {
        const char* username;
        const char* badge;
        bool showsFollow;
    };
    // Bob is in neither current list, so he gets no follow control, while cid and dan do. The same
    // model is moved from person to person, so each badge must be worked out anew.
    for (const Case& c : {Case{"bob", "No current relationship", false}, Case{"cid", "Doesn't follow you back", true},
                          Case{"dan", "Doesn't follow you back", true}}) {
        model.setUsername(QString::fromUtf8(c.username));
        EXPECT_EQ(model.badgeText(), QString::fromUtf8(c.badge)) << c.username;
        EXPECT_EQ(model.showsFollow(), c.showsFollow) << c.username;
        // Followed, so the control offers to unfollow.
        EXPECT_EQ(model.youFollow(), c.showsFollow) << c.username;
    }
    model.setUsername(u"bob"_s);
    const QList<IGPersonTile> bob = model.tiles();
    EXPECT_EQ(bob[0].word, u"No");
    // The text is one space and not an empty string, so the line still takes up its height when
    // there is no date to show.
    EXPECT_EQ(bob[0].since, u" ") << "both tiles keep one height";
    ASSERT_EQ(model.history().size(), 1);
    // Bob's only change is his leaving on day 2. As the single row it is also the last one.
    EXPECT_EQ(model.history()[0].symbol, u"person.fill.badge.minus");
    EXPECT_EQ(model.history()[0].last, true);
}

TEST_F(PersonSheetTest, OneListOnlyLeavesTheRelationUnknown)
{
    // Ana is known to follow, but without the following list "not followed" would be a guess. The
    // badge, the second tile and the control must all treat it as unknown.
    start({followersOnly(march(1), "ana")});
    IGPersonSheetModel model;
    model.setUsername(u"ana"_s);
    model.attach(services());
    EXPECT_EQ(model.badgeText(), u"Relationship available after importing both lists");
    EXPECT_EQ(model.tiles()[1].word, u"Not imported");
    EXPECT_FALSE(model.showsFollow()) << "the follow control waits for the following list";
}

TEST_F(PersonSheetTest, TheStoredProfileFillsTheCountsDetailsAndLink)
{
    start({snapshotOf(march(1), "ana bob", "ana")});
    // The name has spaces around it, the biography is only white space and the link is a script,
    // so trimming, blank text and the link check are all covered by one profile.
    IGProfile& ana = stored(u"ana"_s);
    ana.fullName = u"  Ana Lima "_s;
    ana.biography = u" \n "_s;
    ana.postCount = 12;
    ana.followerCount = 1250;
    ana.prevFollowerCount = 1240;
    ana.followingCount = 500;
    ana.isPrivate = true;
    ana.pk = u"1234"_s;
    ana.externalURL = u"javascript:alert(1)"_s;
    ana.previousUsernames = QStringList{u"ana.old"_s, u"ana0"_s};
    save();

    IGPersonSheetModel model;
    model.setUsername(u"ana"_s);
    model.attach(services());
    EXPECT_EQ(model.displayName(), u"Ana Lima");
    EXPECT_EQ(model.biography(), u"") << "a blank biography shows nothing";
    EXPECT_EQ(model.statsForm(), 1);
    // 1250 is shortened to 1.2K, while the delta below is taken from the exact counts: 1250 − 1240
    // = 10.
    EXPECT_EQ(model.stats()[1].value, u"1.2K");
    EXPECT_EQ(model.followerDelta(), 10);
    EXPECT_EQ(model.followerDeltaTip(), u"+10 followers since last read");
    EXPECT_EQ(model.formerly(), u"formerly: @ana.old, @ana0");
    EXPECT_EQ(model.linkText(), u"javascript:alert(1)") << "shown as text";
    EXPECT_EQ(model.linkUrl(), QUrl()) << "but never handed to the desktop";
    // The link has a label but an empty address, so opening it must do nothing.
    model.openLink();
    EXPECT_TRUE(desktop.openedPages.isEmpty());

    EXPECT_EQ(detail(model, u"lock.fill"_s), u"Private");
    // 1250 followers over 500 followed gives 2.5.
    EXPECT_EQ(detail(model, u"scalemass"_s), u"2.5× more followers than following");
    EXPECT_EQ(detail(model, u"number"_s), u"1234");
    EXPECT_EQ(detail(model, u"eye"_s), u"March 1, 2026");
    EXPECT_EQ(detail(model, u"questionmark.circle"_s), std::nullopt);

    // This is the same object that ana refers to, now reset. Ana's data survives only because it
    // was saved above, which the last lines rely on when they return to her.
    IGProfile& bob = stored(u"bob"_s);
    bob.followerCount = 1250;
    bob.prevFollowerCount = 1260;
    bob.externalURL = u"https://www.site.example/x"_s;
    save();
    // The profile is saved before the switch, so the model finds bob's counts when it changes
    // over.
    model.setUsername(u"bob"_s);
    EXPECT_EQ(model.stats()[2].value, u"—");
    EXPECT_EQ(model.stats()[2].tip, u"") << "an absent count has no tooltip";
    EXPECT_EQ(model.followerDeltaTip(), u"-10 followers since last read");
    // Bob's following count was never set. An absent count leaves the ratio row out, just as a
    // zero does.
    EXPECT_EQ(detail(model, u"scalemass"_s), std::nullopt);
    EXPECT_EQ(model.linkText(), u"site.example");
    model.openLink();
    // The label is cut down to the host, but the full address with its path is what gets opened.
    EXPECT_EQ(desktop.openedPages, QList<QUrl>{QUrl(u"https://www.site.example/x"_s)});

    model.copyLink();
    // This copies the address of bob's page on the service, not the external link of his profile.
    // The origin's trailing slash is stripped so that joining it to "/bob/" gives no double slash.
    EXPECT_EQ(desktop.clipboard, services().service.origin.toString(QUrl::StripTrailingSlash) + u"/bob/"_s);
    EXPECT_EQ(model.copyNameText(), u"") << "no name, no entry";
    model.setUsername(u"ana"_s);
    model.copyName();
    EXPECT_EQ(desktop.clipboard, u"Ana Lima");
}

TEST_F(PersonSheetTest, HistoryRowsNameRenamesAndJoinOnlyBetweenRows)
{
    // Id 1 ties the snapshots together: ana becomes ana.lima on day 2, leaves the followers on day
    // 3 and returns on day 4. That makes three rows, oldest first.
    start({snapshotOf(march(1), "ana:1", "ana:1"), snapshotOf(march(2), "ana.lima:1", "ana.lima:1"),
           snapshotOf(march(3), "", "ana.lima:1"), snapshotOf(march(4), "ana.lima:1", "ana.lima:1")});
    IGPersonSheetModel model;
    model.setUsername(u"ana.lima"_s);
    model.attach(services());
    const QList<IGPersonPeriod> rows = model.history();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].title, u"Changed from @ana to @ana.lima");
    // Only the final row is marked last, so a connecting line can run from each row to the next
    // and stop there.
    EXPECT_EQ(rows[0].last, false);
    EXPECT_EQ(rows[1].last, false);
    EXPECT_EQ(rows[2].last, true);
    EXPECT_EQ(model.olds(), QStringList{u"ana"_s});
}

TEST_F(PersonSheetTest, TheNoteLoadsAtOnceAndSavesOnlyEdits)
{
    start({snapshotOf(march(1), "ana bob", "ana")});
    IGWatchlist& watchlist = services().watchlist;
    // The note is stored before the editor exists, so the text found below must have been loaded
    // and not typed.
    ASSERT_TRUE(watchlist.setNote(u"ana"_s, u"college friend"_s));

    IGNoteEditorModel editor;
    editor.setUsername(u"ana"_s);
    editor.attach(services());
    EXPECT_EQ(editor.text(), u"college friend");
    EXPECT_TRUE(editor.showsSaved());

    editor.setUsername(u"bob"_s);
    EXPECT_EQ(editor.text(), u"") << "read at once: nothing of ana's can land on bob";
    EXPECT_FALSE(editor.showsSaved());
    // Switching to bob must not write his empty text over ana's note.
    EXPECT_EQ(watchlist.notes().value(u"ana"_s), u"college friend");

    editor.edit(u"client"_s);
    // An edit reaches the watchlist at once, with no separate save call.
    EXPECT_EQ(watchlist.notes().value(u"bob"_s), u"client");
    editor.edit(u"   "_s);
    EXPECT_FALSE(watchlist.notes().contains(u"bob"_s)) << "a blank note is removed";
    EXPECT_TRUE(editor.showsSaved()) << "the field is not empty";

    // A write that fails takes the caption away until one succeeds.
    const QString file = paths.file(u"watchlist.json"_s);
    // The file is removed first because a folder cannot be made where a file exists. While the
    // folder stands there the note cannot be written, which makes the failure repeatable.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file)) << "a folder where the file goes";
    editor.edit(u"client again"_s);
    EXPECT_FALSE(editor.showsSaved());
    // With the path free again, the next edit is written and the caption returns. Its text differs
    // from the failed one, so it counts as a new edit.
    ASSERT_TRUE(QDir().rmdir(file));
    editor.edit(u"client again!"_s);
    EXPECT_TRUE(editor.showsSaved());
}

using PersonSheetView = ViewTest;

TEST_F(PersonSheetView, DrawsTheSheetInEveryLookAndSize)
{
    // The long name is in the followers on day 1 only but stays followed, so the tiles must read
    // "No" and "Yes". The name also tests how the sheet copes with a handle that does not fit
    // easily.
    writeHistory(paths, {snapshotOf(march(1), "ana.lima.with.a.very.long.username_2026 bob",
                                    "ana.lima.with.a.very.long.username_2026"),
                         snapshotOf(march(2), "bob", "ana.lima.with.a.very.long.username_2026")});
    ::settle(clock, services().store);
    IGProfile ana;
    ana.username = u"ana.lima.with.a.very.long.username_2026"_s;
    ana.firstSeen = march(1);
    ana.fullName = u"Ana Maria de Souza Lima Albuquerque Figueiredo"_s;
    ana.category = u"Digital creator"_s;
    ana.biography = u"Photographer · São Paulo\nCoffee, film cameras and long walks."_s;
    ana.externalURL = u"https://www.example.com/portfolio"_s;
    ana.postCount = 321;
    ana.followerCount = 1250;
    ana.prevFollowerCount = 1240;
    ana.followingCount = 180;
    ana.isPrivate = false;
    ana.isBusiness = true;
    ana.pk = u"5512345678"_s;
    // With every count, a category, a link and a note present, the sheet is drawn at its fullest.
    // The case at the end, bob without a stored profile, is the opposite.
    ana.checkedAt = march(9);
    services().directory.upsert(ana);
    ASSERT_TRUE(services().watchlist.setNote(ana.username, u"met at the festival"_s));

    for (const QSize size : {QSize(1000, 680), QSize(1280, 840)}) {
        eachLook([&](const QString& look) {
            // The sheet opens itself once it is complete. The username is filled in through %1, so
            // it must contain nothing that would end the QML string.
            const QString host = uR"(
import Quenlith.Person
Item {
    Rectangle { anchors.fill: parent; color: DSTheme.canvas }
    IGPersonSheet { objectName: "sheet"; username: "%1"; Component.onCompleted: open() }
}
)"_s;
            ASSERT_TRUE(show(host.arg(ana.username), size));
            settle();
            // The counts and the tiles, each read from the row that C++ hands over.
            const bool pt = look.endsWith(u"pt");
            // The Portuguese count has a no-break space before "mil", and an ordinary space would
            // not match. The nine days run past the last snapshot of March 2, so they are not
            // simply the span between the two captures.
            expectShows(shoot(u"person-sheet-%1x%2-"_s.arg(size.width()).arg(size.height()) + look),
                        {u"321"_s, pt ? u"1,2\u00a0mil"_s : u"1.2K"_s, pt ? u"seguidores"_s : u"followers"_s,
                         pt ? u"Não"_s : u"No"_s, pt ? u"Sim"_s : u"Yes"_s, pt ? u"VOCÊ SEGUE"_s : u"YOU FOLLOW"_s,
                         pt ? u"na lista desde 1 de mar. · 9 dias"_s : u"in list since Mar 1 · 9 days"_s});
            // The action bar keeps its padding in both languages.
            QQuickItem* open = find(window().contentItem(), u"person-open"_s);
            QQuickItem* preview = find(window().contentItem(), u"person-preview"_s);
            ASSERT_TRUE(open && preview);
            // Both edges are compared in scene coordinates because the buttons may have different
            // parents. Open must end at least 1 + 14 − 0.5 = 14.5 before preview begins, where the
            // half allows for rounding.
            EXPECT_LE(open->mapToScene({open->width(), 0}).x(), preview->mapToScene({0, 0}).x() - 1 - 14 + 0.5)
                << look.toStdString();
        });
    }
    ASSERT_TRUE(show(uR"(
import Quenlith.Person
Item {
    Rectangle { anchors.fill: parent; color: DSTheme.canvas }
    IGPersonSheet { username: "bob"; Component.onCompleted: open() }
}
)"_s,
                     {1000, 680}));
    settle();
    shoot(u"person-sheet-bare"_s);
}

TEST_F(PersonSheetView, TheStarStandsLevelWithTheHandleAndTheNameUnderItFromTheFirstLayout)
{
    // This must match the name spelled out in the history below, or the sheet would open for
    // someone the lists do not know.
    const QString longName = u"ana.lima.with.a.very.long.username_2026"_s;
    writeHistory(paths, {snapshotOf(march(1), "bob al ana.rocha2 ana.lima.with.a.very.long.username_2026",
                                    "bob al ana.rocha2")});
    ::settle(clock, services().store);
    // Bob and al have no full name and the long handle has no stored profile, so ana.rocha2 is the
    // one person here with a name to place under the handle.
    services().directory.upsert({.username = u"bob"_s, .unavailable = true, .firstSeen = march(1)});
    services().directory.upsert({.username = u"al"_s, .isPrivate = true, .firstSeen = march(1)});
    services().directory.upsert({.username = u"ana.rocha2"_s,
                                 .fullName = u"Ana Rocha"_s,
                                 .followerCount = 2219,
                                 .followingCount = 931,
                                 .firstSeen = march(1)});
    // As the window makes it: anew for each person, before the sheet has its width.
    QQuickItem* host = show(uR"(
import QtQuick
import Quenlith.Person
Item {
    property string person: ""
    Rectangle { anchors.fill: parent; color: DSTheme.canvas }
    Loader {
        active: parent.person !== ""
        sourceComponent: IGPersonSheet { username: person; Component.onCompleted: open() }
    }
}
)"_s,
                            {1000, 680});
    ASSERT_TRUE(host);
    // First a handle that the narrow first layout breaks, then a gone account, a private one, and a handle that
    // breaks over two lines, beside whose middle the star stands.
    for (const QString& username : {u"ana.rocha2"_s, u"bob"_s, u"al"_s, longName}) {
        // Emptying the name turns the Loader off, which drops the old sheet, and settling lets
        // that happen. Deferred deletes are then sent explicitly, since ordinary event processing
        // may leave them pending. Only after that is the next name set, so each sheet goes through
        // its first layout afresh.
        host->setProperty("person", QString());
        settle();
        // The earlier sheet goes for good, so that what is found below is this person's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host->setProperty("person", username);
        settle();
        shoot(u"person-sheet-handle-"_s + username);
        QQuickItem* handle = find(window().contentItem(), u"person-handle"_s);
        QQuickItem* star = find(window().contentItem(), u"person-star"_s);
        ASSERT_TRUE(handle && star);
        // If an old sheet were still found, the measurements below could pass on the wrong person,
        // so a mismatch ends the test here.
        ASSERT_EQ(handle->property("text").toString(), u'@' + username)
            << "the sheet of this person, not an earlier one";
        // Half the content height is the middle of the text actually laid out, even if the item is
        // taller. For a handle on two lines it falls between them, and the star's centre may
        // differ from it by at most 1.
        const qreal textCentre = handle->mapToScene({0, handle->property("contentHeight").toReal() / 2}).y();
        const qreal starCentre = star->mapToScene({0, star->height() / 2}).y();
        EXPECT_NEAR(starCentre, textCentre, 1) << username.toStdString();
        // The name stands under the handle, not behind it.
        if (QQuickItem* name = find(window().contentItem(), u"person-name"_s); name && name->isVisible()) {
            // The name's top edge may touch the handle's bottom edge but not lie above it. People
            // without a visible name skip this check.
            EXPECT_GE(name->mapToScene({0, 0}).y(), handle->mapToScene({0, handle->height()}).y())
                << username.toStdString();
        }
    }
}
