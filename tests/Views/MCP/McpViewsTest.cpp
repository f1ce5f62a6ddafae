/*
 * Draws the settings and the activity list in every look, each placed in a small host item, with
 * one recorded call to give the list something to show.
 */
#include "Instagram/Journal/IGMCPJournal.h"
#include "Views/Harness/ViewTest.h"

using McpViews = ViewTest;

namespace {

// Places the named component with 20 free on the left and right: 20 + 680 leaves 20 of the 720.
QString host(const QString& view)
{
    return uR"(
import Quenlith.MCP
import Quenlith.Settings
Item {
    width: 720
    height: 560
    Rectangle { anchors.fill: parent; color: DSTheme.canvas }
    %1 { x: 20; y: 20; width: 680 }
}
)"_s.arg(view);
}

} // namespace

TEST_F(McpViews, DrawTheSettingsAndTheActivityInEveryLook)
{
    // Without an entry the list would be empty, and the loop expects its empty state to be hidden.
    ASSERT_TRUE(services().journal.record({.at = clock.now(),
                                           .client = IGMCPClient::codex,
                                           .tool = u"list_accounts"_s,
                                           .target = u"followers"_s,
                                           .status = IGMCPStatus::completed,
                                           .result = u"50 items returned"_s}));
    eachLook([&](const QString& look) {
        // Built anew for each look, unlike an item that is shown once and restyled.
        QQuickItem* settings = show(host(u"IGMCPSettings"_s), {720, 560});
        ASSERT_TRUE(settings);
        settle();
        EXPECT_FALSE(find(settings, u"tryAgain"_s)->isVisible());
        shoot(u"mcp-settings-"_s + look);

        QQuickItem* activity = show(host(u"IGMCPActivityView"_s), {720, 560});
        ASSERT_TRUE(activity);
        settle();
        EXPECT_FALSE(find(activity, u"empty"_s)->isVisible());
        shoot(u"mcp-activity-"_s + look);
    });
}
