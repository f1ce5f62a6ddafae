/*
 * Checks the settings models against the app's stored settings and engines, without a window. The
 * models in a test are attached to the same services(), so a change goes in on one side and is
 * read on another: a second model, the stored key, or the engine that applies a limit. Models are
 * expected to read the shared state at the moment they are asked, which is why a value set
 * straight in the store shows up in a model made earlier.
 */
#include "Platform/Settings.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Views/Settings/IGAccountSettingsModel.h"
#include "Views/Settings/IGAgendaSettingsModel.h"
#include "Views/Settings/IGLimitsSettingsModel.h"
#include "Views/Settings/IGSettingsModel.h"
#include "support/App/TestApp.h"

namespace {

struct SettingsTest : AppTest {
    // The caller owns the model, while the services stay with the fixture, so two models of one
    // type share all that is stored.
    template <typename Model>
    std::unique_ptr<Model> make()
    {
        auto model = std::make_unique<Model>();
        model->attach(services());
        return model;
    }

    // Row 0 is the tracked reads, 1 the profile lookups and 2 the actions.
    IGLimitRow row(const IGLimitsSettingsModel& limits, int index) { return limits.rows().at(index); }
};

} // namespace

TEST_F(SettingsTest, TheWindowAndThePageShareOneStoredSectionAndAnUnknownOneReadsAsTheAccount)
{
    const auto window = make<IGSettingsModel>();
    const auto page = make<IGSettingsModel>();
    EXPECT_EQ(window->section(), u"account");
    // Section names are matched by case: the capital B makes this one unknown, so it reads as the
    // account.
    services().settings.set(Keys::igSettingsTab, u"Background"_s);
    EXPECT_EQ(page->section(), u"account");

    page->setSectionIndex(2);
    EXPECT_EQ(window->section(), u"background");
    EXPECT_EQ(services().settings.get(Keys::igSettingsTab), u"background");
    // An unknown name given to the setter is dropped and the last good section stays, unlike an
    // unknown name that is already in the store.
    window->setSection(u"nonsense"_s);
    EXPECT_EQ(page->section(), u"background");
    ASSERT_EQ(page->sections().size(), 7);
    EXPECT_EQ(page->sections().last().title, u"MCP");
    EXPECT_EQ(page->sectionTitles().last(), u"MCP");

    page->setLanguage(u"pt"_s);
    EXPECT_EQ(window->languageCode(), u"PT");
    EXPECT_EQ(window->sections().first().title, u"Conta");
}

TEST_F(SettingsTest, TheHandleIsStoredWithoutItsAtSignsAndOtherwiseAsTyped)
{
    const auto account = make<IGAccountSettingsModel>();
    EXPECT_EQ(account->loginState(), u"out");
    EXPECT_EQ(account->sessionText(), u"Not connected");
    // Only the at sign goes; the spaces on both sides are kept.
    account->saveHandle(u"@ me.myself "_s);
    EXPECT_EQ(services().watcher.ownUsername(), u" me.myself ");
    // A new model reads the handle back, so it was stored and not just held by the first one.
    EXPECT_EQ(make<IGAccountSettingsModel>()->storedHandle(), u" me.myself ");
}

TEST_F(SettingsTest, TheLimitsGoThroughTheEnginesAndWarnAboveTheirDefaults)
{
    const auto limits = make<IGLimitsSettingsModel>();
    EXPECT_EQ(row(*limits, 0).value, 400);
    EXPECT_EQ(row(*limits, 1).value, 200);
    EXPECT_EQ(row(*limits, 2).value, 60);
    EXPECT_FALSE(row(*limits, 0).isAbove);
    EXPECT_EQ(row(*limits, 0).guidance, u"Default 400 · Suggested range 100–400 · Max 1,500");

    // 500 is above the default of 400 but below the maximum of 1,500, so it is taken as it is and
    // marked.
    limits->setLimit(IGLimitsSettingsModel::trackedReads, 500);
    EXPECT_EQ(services().tracked.dailyLimit(), 500);
    EXPECT_TRUE(row(*limits, 0).isAbove);
    // This is over what the actions engine allows, so it is cut down to 150 and not refused.
    limits->setLimit(IGLimitsSettingsModel::actions, 1000);
    EXPECT_EQ(services().actions.dailyLimit(), 150);

    // Sets all three limits at once, so the raised 500 and 150 from above leave no trace.
    limits->lighter();
    EXPECT_EQ(services().tracked.dailyLimit(), 200);
    EXPECT_EQ(services().profileFetcher.dailyLimit(), 100);
    EXPECT_EQ(services().actions.dailyLimit(), 20);
    limits->restoreDefaults();
    EXPECT_EQ(services().tracked.dailyLimit(), 400);
    EXPECT_EQ(services().profileFetcher.dailyLimit(), 200);
    EXPECT_EQ(services().actions.dailyLimit(), 60);
    EXPECT_EQ(row(*limits, 2).usedText, u"0 of 60 today");
}

TEST_F(SettingsTest, TheScheduleLabelsItsIntervalsAndKeepsAStoredValueThatIsNotOnOffer)
{
    struct Case {
        int minutes;
        const char16_t* english;
        const char16_t* portuguese;
    };
    // 0 means no schedule. Whole hours are told in hours, so 720 minutes read as 12h, 45 stay
    // minutes, and 1440 get words of their own.
    for (const Case& label : {Case{0, u"Only when I ask", u"Só quando eu pedir"},
                              Case{45, u"Every 45 min", u"A cada 45 min"}, Case{60, u"Every 1h", u"A cada 1 h"},
                              Case{720, u"Every 12h", u"A cada 12 h"}, Case{1440, u"Every day", u"Todo dia"}}) {
        // quickCheckLabel() is given no language and uses the current one, so the language is set
        // before each call.
        services().localization.setLanguage(IGLanguage::en);
        EXPECT_EQ(IGAgendaSettingsModel::quickCheckLabel(label.minutes), QStringView(label.english));
        services().localization.setLanguage(IGLanguage::pt);
        EXPECT_EQ(IGAgendaSettingsModel::quickCheckLabel(label.minutes), QStringView(label.portuguese));
    }
    services().localization.setLanguage(IGLanguage::en);

    const auto agenda = make<IGAgendaSettingsModel>();
    EXPECT_EQ(agenda->syncIndex(), 0);
    EXPECT_FALSE(agenda->showsSyncScope());
    EXPECT_EQ(agenda->quickCheckIndex(), 2);
    agenda->setSyncIndex(1);
    EXPECT_EQ(services().settings.get(Keys::igAutoSyncHours), 24);
    EXPECT_TRUE(agenda->showsSyncScope());

    // 5 hours is not among the choices, so the index is -1 and none is marked. Reading the index
    // must not write a choice over the stored value.
    services().settings.set(Keys::igAutoSyncHours, 5);
    EXPECT_EQ(agenda->syncIndex(), -1);
    EXPECT_EQ(services().settings.get(Keys::igAutoSyncHours), 5);

    // The stored key has the opposite sense: counts that are not updated are stored as paused.
    agenda->setUpdateCounts(false);
    EXPECT_TRUE(services().settings.get(Keys::igCountsPaused));
    EXPECT_FALSE(agenda->updateCounts());
    agenda->setPaceIndex(0);
    EXPECT_TRUE(
        agenda->paceCaption().startsWith(u"12 accounts per page, 5–10 s between pages (like scrolling slowly)."));
    // The wait is shown while new accounts are read automatically but not at once; with automatic
    // reads off there is nothing to wait for.
    agenda->setReadNewImmediately(false);
    EXPECT_TRUE(agenda->showsNewAccountsWait());
    agenda->setAutomaticReads(false);
    EXPECT_FALSE(agenda->showsNewAccountsWait());
}
