/*
 * Shows the page of tracked accounts in a window, clicks through its cards, menus and detail, and
 * takes pictures along the way. A test writes its account files first with store(); showPage()
 * then starts the application through tracked(), waits until those files are loaded, and only then
 * builds the page. From there click() and findInWindow() drive the items as a user would, while
 * the page's models and the sync are asked what came of it.
 */
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Tracked/TrackedFolder.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Tracked/IGTrackedDetailModel.h"
#include "Views/Tracked/IGTrackedPageModel.h"

#include <QTest>

namespace {

using Kind = IGTrackedEvent::Kind;

struct TrackedLookTest : ViewTest {
    // Runs before the first services() call starts the application, so the setting is already on
    // disk by then and a read begins only when a test asks for it.
    TrackedLookTest() { writeFile(paths.settingsFile, R"({"igTrackedAutomatic":false})"); }

    void store(const IGTrackedAccount& account)
    {
        if (!TrackedFolder(paths.file(u"tracked"_s)).save(account))
            throw std::runtime_error("could not write");
    }

    IGTrackedSync& tracked()
    {
        clock.await(services().tracked.whenLoaded({}));
        return services().tracked;
    }

    QQuickItem* showPage()
    {
        (void)tracked();
        QQuickItem* shown = show(u"import Quenlith.Tracked\nIGTrackedPage { width: 1000; height: 700 }"_s, {1000, 700});
        settle();
        return shown;
    }

    // The click goes to the window at the item's centre in scene coordinates, so an item covered
    // by another does not get it. A null item fails the assertion and returns from here only; the
    // test itself goes on.
    void click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(item);
        QTest::mouseClick(&window(), button, {}, item->mapToScene(item->boundingRect().center()).toPoint());
        settle();
    }

    QQuickItem* findInWindow(const QString& name) { return find(window().contentItem(), name); }

    // Declared before account, whose initialisers use it, because members are initialised in order
    // of declaration.
    const Instant now = clock.now();
    IGTrackedAccount account{.id = u"A"_s,
                             .username = u"star"_s,
                             .addedAt = now - 30 * 24h,
                             .fullName = u"Star One"_s,
                             .following = QList<IGAccount>{{.username = u"ana"_s}, {.username = u"bea"_s}},
                             .followingAt = now,
                             .followingComplete = true,
                             .followingReads = 3,
                             .lastCheck = now};
};

} // namespace

TEST_F(TrackedLookTest, DrawsThePageWithoutAccounts)
{
    eachLook([&](const QString& look) {
        showPage();
        // The look's name ends in its language, which picks the words to expect.
        const bool pt = look.endsWith(u"pt");
        expectShows(shoot(u"tracked-empty-"_s + look), {pt ? u"Nenhuma conta acompanhada"_s : u"No tracked accounts"_s,
                                                        pt ? u"Acompanhar"_s : u"Track"_s});
    });
}

TEST_F(TrackedLookTest, DrawsThePageWithAccountsAndTheDetail)
{
    account.trackFollowers = true;
    for (const char* name : {"ana", "bea", "caio"})
        account.events.append({Kind::followed, QString::fromLatin1(name), {}, now, now - 24h});
    account.events.append({Kind::unfollowed, u"duda"_s, {}, now, now - 24h});
    account.events.append({Kind::newFollower, u"enzo"_s, {}, now - 24h, now - 48h});
    store(account);
    // The three cards differ in state: A has been read, B failed as a private account, and C has
    // neither a list nor a check behind it.
    IGTrackedAccount failed{.id = u"B"_s,
                            .username = u"other.one"_s,
                            .addedAt = now - 2 * 24h,
                            .isPrivate = true,
                            .lastError = IGTrackedError::privateAccount()};
    store(failed);
    store(IGTrackedAccount{.id = u"C"_s, .username = u"new.one"_s, .addedAt = now - 1h});
    eachLook([&](const QString& look) {
        QQuickItem* shown = showPage();
        ASSERT_TRUE(shown);
        const bool pt = look.endsWith(u"pt");
        expectShows(shoot(u"tracked-page-"_s + look),
                    {u"@star"_s, u"Star One"_s, u"@other.one"_s, u"@new.one"_s,
                     pt ? u"Conta privada: só dá para ver as listas se você seguir essa conta."_s
                        : u"Private account: lists are only visible if you follow this account."_s});
        auto* model = shown->findChild<IGTrackedPageModel*>();
        ASSERT_TRUE(model);
        model->open(u"A"_s);
        settle();
        expectShows(shoot(u"tracked-detail-"_s + look),
                    {pt ? u"Quem @star segue agora"_s : u"Who @star follows now"_s, u"@duda"_s, u"@enzo"_s});
    });
}

TEST_F(TrackedLookTest, TheCardsMenuReadsNowOrStopsTracking)
{
    store(account);
    showPage();
    click(findInWindow(u"trackedCard"_s), Qt::RightButton);
    shoot(u"tracked-card-menu"_s);
    bool isRead = false;
    // Declared after isRead, so it goes first and takes the connection with it: a later signal
    // cannot write to a variable that is gone.
    const QObject watching;
    // The state can change more than once during the click, so the flag keeps the first sight of A
    // running.
    QObject::connect(&tracked(), &IGTrackedSync::stateChanged, &watching,
                     [this, &isRead] { isRead = isRead || tracked().runningID() == u"A"_s; });
    click(findInWindow(u"checkNow"_s));
    EXPECT_TRUE(isRead);
    tracked().cancelCurrent();

    click(findInWindow(u"trackedCard"_s), Qt::RightButton);
    click(findInWindow(u"stopTracking"_s));
    EXPECT_TRUE(tracked().accounts().isEmpty()) << "at once, without a question";
    // With the file gone too, the account does not return at the next start.
    EXPECT_FALSE(QFile::exists(TrackedFolder(paths.file(u"tracked"_s)).fileOf(u"A"_s)));
}

TEST_F(TrackedLookTest, TheDetailsMenuAsksBeforeItStopsTrackingAndTheCardOpensIt)
{
    store(account);
    QQuickItem* page = showPage();
    click(findInWindow(u"trackedCard"_s));
    auto* detail = page->findChild<IGTrackedDetailModel*>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->accountID(), u"A");

    click(findInWindow(u"more"_s));
    shoot(u"tracked-detail-menu"_s);
    click(findInWindow(u"stopTracking"_s));
    // The first choice only raises the question; the account stays after cancel and goes with
    // confirm.
    EXPECT_TRUE(detail->confirmRemove());
    click(findInWindow(u"cancel"_s));
    EXPECT_FALSE(detail->confirmRemove());
    EXPECT_TRUE(tracked().account(u"A"_s));

    click(findInWindow(u"more"_s));
    click(findInWindow(u"stopTracking"_s));
    click(findInWindow(u"confirm"_s));
    EXPECT_FALSE(tracked().account(u"A"_s));
    EXPECT_EQ(page->findChild<IGTrackedPageModel*>()->openID(), u"") << "back to the list";
}

TEST_F(TrackedLookTest, AReadsStepsRedrawTheCardsWithoutRemakingThem)
{
    store(account);
    QQuickItem* page = showPage();
    // The pointer stands for the item's identity: a card built anew would not compare equal. The
    // query below matches star, so the card stays in the list while the signals come.
    QQuickItem* card = findInWindow(u"trackedCard"_s);
    ASSERT_TRUE(card);
    page->findChild<IGTrackedPageModel*>()->setQuery(u"sta"_s);
    for (int step = 0; step < 3; ++step) {
        emit tracked().stateChanged();
        emit tracked().progressChanged();
    }
    settle();
    EXPECT_EQ(findInWindow(u"trackedCard"_s), card);
}

TEST_F(TrackedLookTest, AReadThatBroughtThousandsOfChangesBuildsOnlyTheRowsOnScreen)
{
    // Names run from p0000 to p7499, padded to four digits.
    for (int number = 0; number < 7'500; ++number)
        account.events.append({Kind::followed, u"p%1"_s.arg(number, 4, 10, QChar(u'0')), {}, now, now - 24h});
    store(account);
    QQuickItem* page = showPage();
    page->findChild<IGTrackedPageModel*>()->open(u"A"_s);
    settle();
    auto* feed = qobject_cast<QQuickItem*>(page->findChild<QObject*>(u"feed"_s));
    ASSERT_TRUE(feed);
    auto* content = feed->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    // More rows than events, as the feed holds other rows besides them; of all these, fewer than
    // 60 may exist as items.
    EXPECT_GT(feed->property("count").toInt(), 7'500);
    EXPECT_LT(content->childItems().size(), 60);
    shoot(u"tracked-detail-7500"_s);
}
