/*
 * Checks the page and card models without a window, by the texts, symbols and lists they give. A
 * test lays out its account files with store() if it needs some, and make() waits for them to load
 * before it attaches a model. After that the engine is changed through tracked() and the same
 * model is read again, which shows that it follows the engine's state and the language.
 */
#include "TrackedViewTest.h"
#include "Views/Tracked/IGTrackedCardModel.h"
#include "Views/Tracked/IGTrackedPageModel.h"

using testing::ElementsAre;

namespace {

TEST_F(TrackedViewTest, AddingKeepsTheTextUntilItSucceedsAndTheFollowersChoiceForTheNext)
{
    const auto page = make<IGTrackedPageModel>();
    EXPECT_FALSE(page->hasAccounts());
    EXPECT_EQ(page->emptyTitle(), u"No tracked accounts");

    // Blanks alone do not count as a handle: add() answers with an error, and the draft is left as
    // typed.
    page->setDraft(u" \t "_s);
    EXPECT_FALSE(page->canAdd());
    page->add();
    EXPECT_EQ(page->addError(), u"Enter the account @handle.");
    EXPECT_EQ(page->draft(), u" \t "_s);

    EXPECT_FALSE(page->withFollowers());
    tracked().setFollowBothByDefault(true);
    EXPECT_TRUE(page->withFollowers()) << "the engine's default, until the box is touched";
    // From this call on the page's own choice stands, and the engine's default no longer shows
    // through, even when it is set again.
    page->setWithFollowers(false);
    tracked().setFollowBothByDefault(true);
    EXPECT_FALSE(page->withFollowers());

    page->setDraft(u"@Ana.Silva"_s);
    page->add();
    EXPECT_EQ(page->addError(), u"");
    EXPECT_EQ(page->draft(), u"");
    ASSERT_EQ(tracked().accounts().size(), 1);
    EXPECT_FALSE(tracked().accounts().first().trackFollowers);

    // The same account as @Ana.Silva above, since neither the @ nor capitals tell handles apart.
    page->setDraft(u"ana.silva"_s);
    page->add();
    EXPECT_EQ(page->addError(), u"@ana.silva is already being tracked.");
    EXPECT_EQ(page->draft(), u"ana.silva");
    EXPECT_FALSE(page->withFollowers());
    // The refusal is kept as what happened, and a later switch of language tells it anew.
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(page->addError(), u"@ana.silva já está sendo acompanhada.");
    services().localization.setLanguage(IGLanguage::en);
}

TEST_F(TrackedViewTest, TheSearchFindsUsernamesAndFullNamesAndAnOpenAccountThatGoesShowsTheList)
{
    store({.id = u"A"_s, .username = u"ana"_s, .addedAt = at("2026-03-01T00:00:00Z"), .fullName = u"Rio Team"_s});
    store({.id = u"B"_s, .username = u"rio.fan"_s, .addedAt = at("2026-03-02T00:00:00Z")});
    store({.id = u"C"_s, .username = u"bia"_s, .addedAt = at("2026-03-03T00:00:00Z")});
    const auto page = make<IGTrackedPageModel>();
    // The latest addedAt comes first, and a search keeps that order: rio finds B by its username
    // and A by its full name Rio Team, whatever the case.
    EXPECT_THAT(page->cardIDs(), ElementsAre(u"C"_s, u"B"_s, u"A"_s));
    page->setQuery(u"rio"_s);
    EXPECT_THAT(page->cardIDs(), ElementsAre(u"B"_s, u"A"_s));
    page->setQuery(u"nobody"_s);
    EXPECT_TRUE(page->cardIDs().isEmpty());
    EXPECT_TRUE(page->hasAccounts()) << "the strip stays and no empty state shows";

    page->open(u"B"_s);
    EXPECT_EQ(page->openID(), u"B");
    // Removing the open account clears openID, so the page does not point at one that is gone.
    tracked().remove(u"B"_s);
    EXPECT_EQ(page->openID(), u"");
}

TEST_F(TrackedViewTest, TheStripSaysWhatHoldsTheReadsBack)
{
    store({.id = u"A"_s, .username = u"ana"_s, .addedAt = at("2026-03-01T00:00:00Z")});
    const auto page = make<IGTrackedPageModel>();
    EXPECT_EQ(page->stripText(), u"On-demand reads");
    EXPECT_EQ(page->counterText(), u"0/400 requests today");
    EXPECT_EQ(page->counterTip(), u"Default 400 · Suggested range 100–400\nSettings → Limits");

    // 168 hours are seven days, which the strip words as a week.
    tracked().setIntervalHours(168);
    tracked().setAutomaticReads(true);
    EXPECT_EQ(page->stripText(), u"Automatic reads · default every week");
    EXPECT_EQ(page->stripColor(), u"Style.gained");

    // These values go straight to the settings, past the engine. Its own count is not changed by
    // them, so the strip reads as before even after the switch goes off and on.
    services().settings.setValues(
        {{u"igTrackedDailyLimit"_s, 0}, {u"igTrackedCount"_s, 400}, {u"igTrackedDay"_s, u"2026-03-10"_s}});
    tracked().setAutomaticReads(false);
    tracked().setAutomaticReads(true);
    EXPECT_EQ(page->stripText(), u"Automatic reads · default every week") << "the count is the engine's own";

    tracked().setPaused(true);
    EXPECT_EQ(page->stripText(), u"Paused");
    EXPECT_EQ(page->stripSymbol(), u"pause.circle.fill");
    EXPECT_EQ(page->pauseLabel(), u"Resume");
    page->togglePause();
    EXPECT_FALSE(tracked().isPaused());

    tracked().setPace(IGTrackedPace::fast);
    EXPECT_EQ(page->paceIndex(), 2);
    EXPECT_EQ(
        page->paceTip(),
        u"50 accounts per page, 1–2 s between pages (higher chance Instagram asks to slow down) · Default Normal");
    EXPECT_EQ(page->paceNote(),
              u"Public accounts, or private accounts you follow. Never runs during your own sync. Up to 7,500 accounts "
              u"per list.");
}

TEST_F(TrackedViewTest, ACardCountsTheLastSevenDaysAndShowsTheWorstOfItsState)
{
    const Instant now = clock.now();
    IGTrackedAccount account{.id = u"A"_s,
                             .username = u"ana"_s,
                             .addedAt = now - 30 * 24h,
                             .following = QList<IGAccount>(1234, IGAccount{u"x"_s}),
                             .followingComplete = true,
                             .followingReads = 3};
    // Twelve events twelve hours apart, the oldest 11 × 12 = 132 hours back and so within seven
    // days. They share one name, so +12 counts events and not accounts.
    for (int day = 0; day < 12; ++day)
        account.events.append({IGTrackedEvent::Kind::followed, u"f"_s, {}, now - day * 24h / 2, now});
    // The edge of the window belongs to it: exactly seven days back counts, one second more does
    // not. The lost follower below is left out of this pill too, which gives −1.
    account.events.append({IGTrackedEvent::Kind::unfollowed, u"u"_s, {}, now - 7 * 24h, now});
    account.events.append({IGTrackedEvent::Kind::unfollowed, u"v"_s, {}, now - 7 * 24h - 1s, now});
    account.events.append({IGTrackedEvent::Kind::lostFollower, u"w"_s, {}, now, now});
    account.lastCheck = now - 2h;
    store(account);

    const auto card = make<IGTrackedCardModel>();
    card->setAccountID(u"A"_s);
    EXPECT_EQ(card->handle(), u"@ana");
    EXPECT_EQ(card->fullName(), u"—");
    // 1234 accounts shorten to 1.2K, while the followers, for which the account holds no list,
    // show a dash.
    EXPECT_EQ(card->followingFigure(), u"1.2K");
    EXPECT_EQ(card->followersFigure(), u"—");
    EXPECT_EQ(card->gainedPill(), u"+12");
    EXPECT_EQ(card->lostPill(), u"−1");
    EXPECT_EQ(card->statusKind(), u"checked");
    EXPECT_EQ(card->statusText(), u"Checked 2 hours ago");
    EXPECT_EQ(card->nextText(), u"") << "scheduled reads are off";
    EXPECT_EQ(card->tint(), u"plain");

    // An error outweighs a warning.
    IGTrackedAccount failed = *tracked().account(u"A"_s);
    failed.lastError = IGTrackedError::notFound();
    failed.lastWarning = IGTrackedWarning{.words = u"Partial"_s};
    // The file is replaced while the application is down; the next make() starts it again over the
    // same folder and loads the error. The account in failed is a copy, so it outlives the quit.
    quit();
    store(failed);
    const auto reopened = make<IGTrackedCardModel>();
    reopened->setAccountID(u"A"_s);
    EXPECT_EQ(reopened->statusKind(), u"error");
    EXPECT_EQ(reopened->statusText(), u"Account not found (username changed, deactivated, or blocked you).");
    EXPECT_EQ(reopened->tint(), u"lost");
    EXPECT_THAT(reopened->menu(), ElementsAre(u"Check now", u"Open profile on Instagram", u"Stop tracking"));
    // The error is told anew after a switch of language.
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(reopened->statusText(), u"Conta não encontrada (o @ mudou, foi desativada ou te bloqueou).");
}

} // namespace
