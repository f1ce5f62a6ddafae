#include "App/Shell/TrayIcon.h"
#include "App/Shell/AppIcon.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Navigation/AppModel.h"
#include "support/App/OnlineApp.h"

#include <QMenu>

namespace {

struct TrayIconTest : OnlineAppTest {
    static QImage picture(const QIcon& icon)
    {
        // One size and one pixel format let two icons be compared by their pixels with ==, which
        // QIcon does not offer.
        return icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    /// A quick check of the profile, which shows `followers`.
    void check(int followers)
    {
        standIn.accounts.me().shownFollowers = followers;
        services().watcher.checkNow(false);
        ASSERT_TRUE(clock.runUntil([this] { return !services().watcher.checking(); }));
    }
};

} // namespace

TEST_F(TrayIconTest, ShowsTheApplicationsIconMarkedWhileTheProfileChangedAndTheCountInItsTooltip)
{
    const QImage application = picture(applicationIcon());
    ASSERT_FALSE(application.isNull());
    EXPECT_EQ(qAlpha(application.pixel(16, 16)), 255) << "the icon is drawn from its file";

    IGWatcher& watcher = services().watcher;
    standIn.accounts.me().shownFollowers = 1;
    watcher.setOwnUsername(u"me.myself"_s);
    watcher.update(at("2026-03-09T12:00:00Z"), {}, {});
    ASSERT_TRUE(clock.runUntil([&] { return watcher.lastCheck().has_value() && !watcher.checking(); }));
    AppModel app;
    app.attach(services());
    const TrayIcon tray(services(), app);
    EXPECT_EQ(picture(tray.icon().icon()), application) << "unmarked: the counts are those of the last sync";
    EXPECT_EQ(tray.icon().toolTip(), u"Quenlith · 1 follower");

    // From 1 follower to 4 gives the delta of 3 asserted next, and that change is what marks the
    // icon.
    check(4);
    ASSERT_EQ(watcher.followersDelta(), 3);
    EXPECT_NE(picture(tray.icon().icon()), application) << "marked: the profile changed since the sync";
    EXPECT_EQ(tray.icon().toolTip(), u"Quenlith · 4 followers");
    tray.icon().icon().pixmap(64).save(QDir(viewShotsFolder()).filePath(u"tray-icon-changed.png"_s));
    check(1);
    EXPECT_EQ(picture(tray.icon().icon()), application) << "unmarked again once the counts are back";

    // The tray was built before the switch, so its tooltip and menu have to follow the language
    // without being rebuilt.
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(tray.icon().toolTip(), u"Quenlith · 1 seguidor");
    ASSERT_TRUE(tray.icon().contextMenu());
    QStringList entries;
    for (const QAction* action : tray.icon().contextMenu()->actions())
        entries.append(action->text());
    EXPECT_EQ(entries, (QStringList{u"Abrir Quenlith"_s, u"Sincronizar"_s, QString(), u"Sair do Quenlith"_s}));
}
