/*
 * Shows the account header at the sidebar's widths of 230 and 256 in each look, with and without a
 * username, and checks that its follower line is not cut off and its language menu stays inside
 * the right margin.
 */
#include "Core/SettingsKeys.h"
#include "Platform/Settings.h"
#include "Views/Harness/ViewTest.h"

namespace {

struct AccountHeaderLook : ViewTest {};

} // namespace

TEST_F(AccountHeaderLook, TheFollowerLineFitsOnOneLineAtEverySidebarWidth)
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
                // The menu's left edge is mapped into the header's coordinates and its width
                // added, so nested items don't matter. At a width of 230 the menu must end at 210
                // or before.
                EXPECT_LE(find(header, u"languageMenu"_s)->mapToItem(header, {0, 0}).x()
                              + find(header, u"languageMenu"_s)->width(),
                          width - 20);
                // Pictures are taken at the narrower width only, with the username's state and the
                // look in their names so that none replaces another.
                if (width == 230)
                    shoot(u"account-header-"_s + (username.isEmpty() ? u"new-"_s : u"named-"_s) + look);
            });
        }
    }
}
