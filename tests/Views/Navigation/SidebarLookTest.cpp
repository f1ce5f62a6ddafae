/*
 * Drives the sidebar with key presses and reads the resulting page back from the AppModel
 * singleton, which QML and the test share through the engine. Layout checks follow once the scene
 * has settled, because positions read earlier could belong to the previous size. The account
 * header is then drawn for each username, width and look, with the setting stored before the
 * header is created.
 */
#include "Core/SettingsKeys.h"
#include "Platform/Settings.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Navigation/AppModel.h"
#include "Views/Navigation/IGSidebarModel.h"

#include <QTest>

namespace {

struct SidebarLook : ViewTest {};

} // namespace

TEST_F(SidebarLook, TheArrowsWalkThePagesAndThePageShownStaysInSight)
{
    QQuickItem* sidebar = show(u"import Quenlith.Navigation\nIGSidebar { width: 256; height: 680 }"_s);
    ASSERT_TRUE(sidebar);
    auto* app = engine().singletonInstance<AppModel*>(qmlTypeId("Quenlith.Navigation", 1, 0, "AppModel"));
    ASSERT_TRUE(app);
    app->setTab(IGTab::overview);
    // Key clicks go to the window, so the list must hold active focus before the first press.
    find(sidebar, u"sidebarList"_s)->forceActiveFocus(Qt::TabFocusReason);
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&window(), key);
        return app->tab();
    };
    // Up on the first page stays there instead of wrapping round to settings.
    EXPECT_EQ(press(Qt::Key_Up), IGTab::overview);
    EXPECT_EQ(press(Qt::Key_Down), IGTab::insights);
    EXPECT_EQ(press(Qt::Key_Down), IGTab::lost) << "past the heading of the changes";
    settle();
    shoot(u"sidebar-focused"_s);
    EXPECT_EQ(press(Qt::Key_End), IGTab::settings);
    EXPECT_EQ(press(Qt::Key_Down), IGTab::settings);
    EXPECT_EQ(press(Qt::Key_Up), IGTab::activity);
    EXPECT_EQ(press(Qt::Key_Home), IGTab::overview);
    // A page chosen elsewhere, below the fold of a short sidebar, scrolls into sight.
    sidebar->setHeight(420);
    settle();
    app->setTab(IGTab::settings);
    settle();
    QQuickItem* list = find(sidebar, u"sidebarList"_s);
    QQuickItem* settings = find(sidebar, u"page-%1"_s.arg(int(IGTab::settings)));
    ASSERT_TRUE(settings);
    const QRectF box = settings->mapRectToItem(list, settings->boundingRect());
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.bottom(), list->height());
    // Rows count the headings above them.
    EXPECT_EQ(IGSidebarModel::rowOfPage(int(IGTab::overview)), 0);
    // Overview is row 0, insights row 1 and the heading row 2, which puts lost on row 3.
    EXPECT_EQ(IGSidebarModel::rowOfPage(int(IGTab::lost)), 3);
}

TEST_F(SidebarLook, TheFollowerLineFitsOnOneLineAtEverySidebarWidth)
{
    // The longest line it shows, before any snapshot, and a long username beside the language menu.
    for (const QString& username : {QString(), u"a.rather.long.username_2026"_s}) {
        services().settings.set(Keys::igOwnUsername, username);
        for (const int width : {230, 256}) {
            eachLook([&](const QString& look) {
                QQuickItem* header = show(u"import Quenlith.Navigation\nIGAccountHeader { width: %1 }"_s.arg(width));
                ASSERT_TRUE(header);
                settle();
                EXPECT_FALSE(find(header, u"followerLine"_s)->property("truncated").toBool()) << width << look;
                // The menu's right edge must leave 20 free: at most 210 in a header of 230, and
                // 236 in one of 256.
                EXPECT_LE(find(header, u"languageMenu"_s)->mapToItem(header, {0, 0}).x()
                              + find(header, u"languageMenu"_s)->width(),
                          width - 20);
                if (width == 230)
                    shoot(u"account-header-"_s + (username.isEmpty() ? u"new-"_s : u"named-"_s) + look);
            });
        }
    }
}
