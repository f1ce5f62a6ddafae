#include "App/Shell/Shell.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Sync/IGSyncCheckpoint.h"
#include "Instagram/Tracked/TrackedFolder.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Desktop/Appearance.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Insights/IGAudienceModel.h"
#include "Views/Insights/IGInsightsPageModel.h"
#include "Views/Kit/IGPeek.h"
#include "Views/Kit/IGTooltip.h"
#include "Views/Main/DashboardRows.h"
#include "Views/Main/IGChipLine.h"
#include "Views/Main/PellarineModel.h"
#include "Views/Navigation/AppModel.h"
#include "Views/Person/IGPersonSheetModel.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"
#include "support/Patience.h"

#include <QPointer>
#include <QProcess>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace {

/// The texts that `item` and what lies in it show: those of the visible, not transparent, text items.
QStringList textsShownIn(QQuickItem& item)
{
    QStringList texts;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* part) {
        if (!part->isVisible() || part->opacity() == 0)
            return;
        if (part->inherits("QQuickText") && !part->property("text").toString().isEmpty())
            texts.append(part->property("text").toString());
        for (QQuickItem* child : part->childItems())
            visit(child);
    };
    visit(&item);
    return texts;
}

struct ShellTest : AppTest {
    /// `prepare` lays out files before the application starts. The window is made once the history is read, unless
    /// `whileReading`.
    explicit ShellTest(const QList<IGSnapshot>& history = {}, const std::function<void()>& prepare = {},
                       bool whileReading = false)
    {
        writeHistory(paths, history);
        if (prepare)
            prepare();
        if (!whileReading)
            settle(clock, services().store);
        shell = std::make_unique<Shell>(services());
    }

    /// Leaves a picture of the window among the view shots, for a person to look at.
    void shoot(const QString& name) const
    {
        QTest::qWait(50);
        window().grabWindow().save(QDir(viewShotsFolder()).filePath(name + u".png"_s));
    }

    QQuickWindow& window() const { return *shell->mainWindow(); }

    /// The middle of a scroll bar's handle, where a hand takes hold of it.
    static QPointF handleOf(const QQuickItem& bar)
    {
        const qreal position = bar.property("position").toReal();
        const qreal size = bar.property("size").toReal();
        return bar.mapToScene({bar.width() / 2, (position + size / 2) * bar.height()});
    }

    /// Runs the event loop until the window has drawn a frame begun after this call: a list makes the rows of a
    /// change as it lays out a frame, and what that frame shows is what a person sees.
    void drawn() const
    {
        std::atomic<int> swapped = 0;
        const auto counted = QObject::connect(
            &window(), &QQuickWindow::frameSwapped, &window(), [&swapped] { ++swapped; }, Qt::DirectConnection);
        window().update();
        // The first may have begun before this call.
        bool again = false;
        EXPECT_TRUE(waitUntil([&] {
            if (swapped.load() >= 1 && !std::exchange(again, true))
                window().update();
            return swapped.load() >= 2;
        })) << "no frame was drawn";
        QObject::disconnect(counted);
    }

    /// Searches the visual tree, where list delegates are too.
    static QQuickItem* find(QQuickItem* root, QStringView name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }

    QQuickItem& item(const char* name) const
    {
        // From the root, so that popups are searched too.
        QQuickItem* root = window().contentItem();
        while (root->parentItem())
            root = root->parentItem();
        QQuickItem* found = find(root, QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no item ") + name);
        return *found;
    }

    void click(QQuickItem& target) const
    {
        const QPointF centre = target.mapToScene({target.width() / 2, target.height() / 2});
        QTest::mouseClick(&window(), Qt::LeftButton, {}, centre.toPoint());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(&window(), key, modifiers);
    }

    void type(const QString& text) const
    {
        for (const QChar c : text)
            QTest::keyClick(&window(), c.toLatin1());
    }

    /// The shown items, popups included, that `matches`, in the order of the tree.
    QList<QQuickItem*> shown(const std::function<bool(QQuickItem&)>& matches) const
    {
        QQuickItem* root = window().contentItem();
        while (root->parentItem())
            root = root->parentItem();
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (matches(*item))
                found.append(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(root);
        return found;
    }

    QQuickItem& showing(const QString& text) const
    {
        const QList<QQuickItem*> found = shown([&](QQuickItem& item) {
            return item.inherits("QQuickAbstractButton") && item.property("text").toString() == text;
        });
        if (found.isEmpty())
            throw std::runtime_error("nothing shows " + text.toStdString());
        return *found.first();
    }

    /// The usernames of the rows that the page's list has made, top to bottom.
    QStringList rowsShown() const
    {
        QQuickItem& list = item("dashboard");
        std::function<QQuickItem*(QQuickItem*)> person = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName().startsWith(u"account-"_s) || item->objectName().startsWith(u"event-"_s))
                return item;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = person(child))
                    return found;
            }
            return nullptr;
        };
        QStringList names;
        for (int index = 0; index < list.property("count").toInt(); ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (QQuickItem* found = row ? person(row) : nullptr)
                names.append(found->objectName().section(u'-', 1, -1));
        }
        return names;
    }

    std::unique_ptr<Shell> shell;
};

TEST_F(ShellTest, OpensTheMainWindowAtItsSize)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    EXPECT_EQ(window().size(), QSize(1280, 840));
    EXPECT_EQ(window().minimumSize(), QSize(1000, 680));
    const QImage icon = window().icon().pixmap(32).toImage();
    ASSERT_FALSE(icon.isNull()) << "the window has the application's icon";
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
    EXPECT_EQ(window().title(), u"Overview — Track who follows and who leaves");
}

// Other threads read the environment while the window starts, the font database's among them, and a variable added
// meanwhile can move the table under them: the first window in a process crashed so. What the window's renderer is
// given there is in place before the window starts, which writes nothing.
TEST_F(AppTest, TheWindowStartsWithItsRenderersSettingsInTheEnvironmentAndWritesNothingThere)
{
    const auto written = [before = QProcess::systemEnvironment()] {
        const QStringList now = QProcess::systemEnvironment();
        QStringList changes;
        for (const QString& entry : now) {
            if (!before.contains(entry))
                changes.append(u"set "_s + entry);
        }
        for (const QString& entry : before) {
            if (!now.contains(entry))
                changes.append(u"gone "_s + entry);
        }
        return changes;
    };
    for (const char* name : {"QSG_RENDERER_BATCH_NODE_THRESHOLD", "QSG_RENDERER_BATCH_VERTEX_THRESHOLD"})
        EXPECT_TRUE(qEnvironmentVariableIsSet(name)) << name << " is there before any window";
    {
        const Shell shell(services());
        ASSERT_TRUE(shell.mainWindow());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shell.mainWindow(), patience));
        EXPECT_EQ(written(), QStringList()) << "while the window starts";
    }
    EXPECT_EQ(written(), QStringList()) << "once it has gone";
}

TEST_F(ShellTest, TheSidebarAndTheShortcutsSwitchPages)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    AppModel& app = shell->appModel();

    click(item("page-3"));
    EXPECT_EQ(app.tab(), IGTab::gained);

    press(Qt::Key_2);
    EXPECT_EQ(app.tab(), IGTab::insights);
    press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.tab(), IGTab::watchlist);
    EXPECT_EQ(window().title(), u"Watchlist — Track who follows and who leaves");

    press(Qt::Key_K);
    EXPECT_TRUE(app.showPalette());
    press(Qt::Key_K);
    EXPECT_FALSE(app.showPalette());
}

TEST_F(ShellTest, TheTrackedAccountsPaceShowsEveryChoiceWholeInsideItsCard)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    click(item(QByteArray("page-" + QByteArray::number(int(IGTab::tracked))).constData()));
    ASSERT_EQ(shell->appModel().tab(), IGTab::tracked);

    // The page's body follows its head, and its choices are made after it.
    const auto picker = [&]() -> QQuickItem* {
        const QList<QQuickItem*> found =
            shown([](QQuickItem& item) { return item.property("accessibleName").toString() == u"Pace"; });
        return found.size() == 1 ? found.first() : nullptr;
    };
    const auto segments = [&] {
        QList<QQuickItem*> found;
        if (QQuickItem* const choice = picker()) {
            found = shown(
                [&](QQuickItem& item) { return item.inherits("QQuickAbstractButton") && choice->isAncestorOf(&item); });
        }
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return segments().size() == 3; })) << segments().size();
    QTest::qWait(300);

    QQuickItem& choice = *picker();
    qreal texts = 0;
    for (const QQuickItem* segment : segments())
        texts += segment->implicitWidth();
    EXPECT_GE(choice.width(), texts) << "every choice is as wide as its text; the choice asks for "
                                     << choice.implicitWidth();
    // The card that holds it: the nearest of its ancestors as wide as the page's column.
    const QRectF shownAt = choice.mapRectToScene(QRectF(0, 0, choice.width(), choice.height()));
    const QQuickItem* card = choice.parentItem();
    while (card && card->width() < 600)
        card = card->parentItem();
    ASSERT_TRUE(card);
    const QRectF cardAt = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    EXPECT_LE(shownAt.right(), cardAt.right()) << "the choices end inside the card";
    EXPECT_LE(shownAt.right(), window().width());
    shoot(u"main-tracked-pace"_s);
}

TEST_F(ShellTest, SearchFocusesTheFieldAndShortcutsStillWorkThere)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    AppModel& app = shell->appModel();

    press(Qt::Key_F);
    EXPECT_EQ(app.tab(), IGTab::followers);
    EXPECT_TRUE(item("searchField").hasActiveFocus());

    press(Qt::Key_R);
    EXPECT_TRUE(app.isImportPresented());
    EXPECT_FALSE(app.importsFiles());
    // One sheet at a time: the export files wait until the download's sheet has closed.
    press(Qt::Key_O);
    EXPECT_FALSE(app.importsFiles());
    app.closeImport();
    EXPECT_TRUE(waitUntil([&app] { return app.importsFiles(); }));
}

TEST_F(ShellTest, TheSidebarAndTheToolbarExplainThemselvesInTheSharedTooltip)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    const auto shownTip = [] {
        for (QWindow* top : QGuiApplication::topLevelWindows()) {
            if (top->flags().testFlag(Qt::ToolTip) && top->isVisible())
                return top;
        }
        return static_cast<QWindow*>(nullptr);
    };
    const std::pair<const char*, QString> controls[] = {
        {"page-3", blurbOf(IGTab::gained) + u" · Ctrl+4"_s},
        {"toolbarSync", u"Sync now (Ctrl+R)"_s},
    };
    for (const auto& [name, tip] : controls) {
        QQuickItem& control = item(name);
        QTest::mouseMove(&window(), control.mapToScene({control.width() / 2, control.height() / 2}).toPoint());
        QTest::qWait(30);
        clock.runFor(300ms);
        QTest::qWait(30);
        const QWindow* shown = shownTip();
        ASSERT_TRUE(shown) << name;
        EXPECT_EQ(shown->width(), int(IGTooltip::textWidth(tip))) << name;
        QTest::mouseMove(&window(), QPoint(window().width() / 2, window().height() - 5));
        QTest::qWait(30);
        EXPECT_FALSE(shownTip()) << name;
    }
}

TEST_F(ShellTest, TheGoMenuListsThePagesWithTheirDividersInEitherLanguage)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    auto* menu = window().findChild<QObject*>(u"goMenu"_s);
    ASSERT_TRUE(menu);
    // Its entries are made as it opens.
    QMetaObject::invokeMethod(menu, "open");
    const auto titles = [menu] {
        QStringList texts;
        const int count = menu->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem* entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
            const QString text = entry->property("text").toString();
            texts.append(text.isEmpty() ? u"—"_s : text);
        }
        return texts;
    };
    EXPECT_EQ(titles(), (QStringList{u"Overview"_s, u"Highlights"_s, u"Unfollowed"_s, u"New"_s, u"Gone"_s,
                                     u"Not following back"_s, u"Fans"_s, u"Mutual"_s, u"Followers"_s, u"Following"_s,
                                     u"—"_s, u"History"_s, u"Watchlist"_s, u"Tracked Accounts"_s, u"—"_s, u"Activity"_s,
                                     u"Settings"_s, u"—"_s, u"Snapshots…"_s}));
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(titles().value(1), u"Destaques");
    EXPECT_EQ(titles().last(), u"Listagens…");
    EXPECT_EQ(menu->property("title").toString(), u"&Ir");
}

TEST_F(ShellTest, AMenuOfTheBarOpenedFromTheKeysFocusesItsFirstEntry)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    const QList<QQuickItem*> bars = shown([](QQuickItem& item) { return item.inherits("QQuickMenuBar"); });
    ASSERT_EQ(bars.size(), 1);
    // Each menu's entries are made as it first opens, and again the second time round they must be there at once.
    QPointer<QObject> closing;
    for (int round = 0; round < 2; ++round) {
        for (const auto& [rights, first] : {std::pair(1, u"Sync"_s), {2, u"Search"_s}, {3, u"Overview"_s}}) {
            SCOPED_TRACE(first.toStdString() + " in round " + std::to_string(round));
            bars.first()->forceActiveFocus(Qt::TabFocusReason);
            for (int step = 0; step < rights; ++step)
                press(Qt::Key_Right, {});
            press(Qt::Key_Down, {});
            const auto focusedEntry = [&] {
                QQuickItem* focused = window().activeFocusItem();
                return focused && focused->inherits("QQuickMenuItem") ? focused : nullptr;
            };
            const auto where = [&] {
                QString said;
                const QQuickItem* focused = window().activeFocusItem();
                said += u"focus on "_s
                        + (focused ? QString::fromLatin1(focused->metaObject()->className()) + u' '
                                         + focused->property("text").toString()
                                   : u"nothing"_s);
                said += window().isActive() ? u", window active"_s : u", window not active"_s;
                for (const QObject* popup : window().findChildren<QObject*>()) {
                    if (popup->inherits("QQuickMenu") && popup->property("visible").toBool())
                        said += u", open: "_s + popup->property("title").toString() + u" at entry "_s
                                + popup->property("currentIndex").toString() + u" of "_s
                                + popup->property("count").toString()
                                + (popup->property("opened").toBool() ? u", opened"_s : u", opening"_s)
                                + (popup->property("activeFocus").toBool() ? u", with the focus"_s : u""_s);
                }
                return said.toStdString();
            };
            ASSERT_TRUE(QTest::qWaitFor([&] { return focusedEntry() != nullptr; }, patience)) << where();
            EXPECT_EQ(focusedEntry()->property("text").toString(), first);
            EXPECT_TRUE(focusedEntry()->property("highlighted").toBool());
            // The menu closed just before fades out meanwhile; once it has gone, the entry still has the focus.
            if (closing) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !closing->property("visible").toBool(); }, patience));
                QCoreApplication::processEvents();
                ASSERT_TRUE(focusedEntry()) << where();
            }
            closing = focusedEntry()->property("menu").value<QObject*>();
            press(Qt::Key_Escape, {});
            ASSERT_TRUE(QTest::qWaitFor([&] { return focusedEntry() == nullptr; }, patience));
        }
    }
}

TEST_F(ShellTest, AboutShowsTheIconAndTheVersionOnASheetThatReturnCloses)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    // As the Help menu asks for it; the sheet is made then.
    auto* menuBar = window().property("menuBar").value<QObject*>();
    ASSERT_TRUE(menuBar);
    QMetaObject::invokeMethod(menuBar, "aboutRequested");
    QObject* about = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (about = window().findChild<QObject*>(u"about"_s)); }, patience));
    QTest::qWait(250);
    shoot(u"main-about"_s);
    EXPECT_EQ(item("aboutIcon").property("status").toInt(), 1) << "the icon of our own is found and drawn";
    EXPECT_TRUE(item("aboutOk").hasActiveFocus());
    const QPointer<QObject> shown = about;
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(!shown || !shown->property("visible").toBool());
}

TEST_F(ShellTest, ClosingTheWindowWithoutATrayQuits)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    QSignalSpy quit(shell.get(), &Shell::quitRequested);
    window().close();
    EXPECT_EQ(quit.count(), 1);
}

// Three tracked accounts, added a day apart, with scheduled reads off.
struct ShellTrackedTest : ShellTest {
    ShellTrackedTest()
        : ShellTest(generateHistory({.snapshots = 2, .followers = 300, .following = 100, .churn = 0.05}), [this] {
            writeFile(paths.settingsFile, R"({"igTrackedAutomatic":false})");
            TrackedFolder folder(paths.file(u"tracked"_s));
            int day = 0;
            for (const char* name : {"ana", "bea", "caio"}) {
                const QString username = QString::fromLatin1(name);
                if (!folder.save({.id = username.toUpper(), .username = username, .addedAt = march(1 + day++)}))
                    throw std::runtime_error("could not write");
            }
        })
    {
    }
};

// The page is made over the frames after its head: whenever it is opened, its cards come in their order, the newest
// first, and each that has come stays; then the field to add an account and a card for each show, each once.
TEST_F(ShellTrackedTest, TheTrackedAccountsPageOpenedFromAListComesWholeWithEachCardOnceInOrder)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    const auto handles = [&] {
        QStringList found;
        for (QQuickItem* card : shown([](QQuickItem& item) { return item.objectName() == u"trackedCard"; })) {
            for (QQuickItem* text : shown([&](QQuickItem& item) {
                     return card->isAncestorOf(&item) && item.inherits("QQuickText")
                            && item.property("text").toString().startsWith(u'@');
                 }))
                found.append(text->property("text").toString());
        }
        return found;
    };
    const auto field = [&] {
        return shown([](QQuickItem& item) {
                   return item.property("placeholderText").toString() == u"username or profile link";
               })
            .size();
    };
    for (int round = 0; round < 2; ++round) {
        click(item(QByteArray("page-" + QByteArray::number(int(IGTab::followers))).constData()));
        ASSERT_TRUE(waitUntil([&] { return rowsShown().size() > 5; })) << round;
        click(item(QByteArray("page-" + QByteArray::number(int(IGTab::tracked))).constData()));
        ASSERT_EQ(shell->appModel().tab(), IGTab::tracked);
        // As the cards come, each that shows stays, in its place: the newest first.
        const QStringList all{u"@caio"_s, u"@bea"_s, u"@ana"_s};
        QElapsedTimer waited;
        waited.start();
        QStringList seen;
        for (QStringList now; now != all && waited.elapsed() < patience; QTest::qWait(5)) {
            now = handles();
            if (!now.isEmpty() && (seen.isEmpty() || seen.last() != now.join(u' ')))
                seen.append(now.join(u' '));
            EXPECT_EQ(now, all.mid(0, now.size())) << round << ": " << seen.join(u" | ").toStdString();
        }
        QTest::qWait(100);
        EXPECT_EQ(handles(), all) << round;
        EXPECT_EQ(field(), 1) << round;
        EXPECT_FALSE(item("dashboard").isVisible()) << round;
    }
    shoot(u"main-tracked"_s);
}

struct ShellOneListTest : ShellTest {
    ShellOneListTest()
        : ShellTest(history())
    {
    }

    static QList<IGSnapshot> history()
    {
        IGSnapshot both = snapshotOf(march(1), "ana bob caio", "ana");
        IGSnapshot following = followingOnly(march(2), "ana dora");
        following.importedAt = toInstant(QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
        return {both, following};
    }
};

TEST_F(ShellOneListTest, TheSnapshotManagerFromTheGoMenuCountsTheListCarriedForward)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    auto* menu = window().findChild<QObject*>(u"goMenu"_s);
    ASSERT_TRUE(menu);
    QMetaObject::invokeMethod(menu, "open");
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry),
                              Q_ARG(int, menu->property("count").toInt() - 1));
    ASSERT_TRUE(entry && entry->property("text").toString() == u"Snapshots…");
    QMetaObject::invokeMethod(entry->property("action").value<QObject*>(), "trigger");
    ASSERT_TRUE(QTest::qWaitFor([this] { return shell->appModel().showManager(); }, patience));
    QTest::qWait(300);
    shoot(u"main-snapshots-one-list"_s);

    const auto countsShown = [this] {
        QStringList texts;
        for (QQuickItem* label : shown([](QQuickItem& item) {
                 return item.inherits("QQuickText") && item.property("text").toString().contains(u" following · "_s);
             }))
            texts.append(label->property("text").toString());
        return texts;
    };
    // Newest first; the newer snapshot took in the following list alone and keeps the followers of the one before.
    EXPECT_EQ(countsShown().value(0), u"3 followers · 2 following · imported on Mar 10, 2024 at 12:00\u202fPM"_s);
    EXPECT_THAT(countsShown().value(1).toStdString(), testing::StartsWith("3 followers · 1 following · imported on "));

    services().localization.setLanguage(IGLanguage::pt);
    QTest::qWait(100);
    const QList<QQuickItem*> portuguese = shown([](QQuickItem& item) {
        return item.inherits("QQuickText") && item.property("text").toString().contains(u" seguindo · "_s);
    });
    ASSERT_FALSE(portuguese.isEmpty());
    EXPECT_EQ(portuguese.first()->property("text").toString(),
              u"3 seguidores · 2 seguindo · importado em 10 de mar. de 2024 às 12:00"_s);
}

struct ShellHistoryTest : ShellTest {
    ShellHistoryTest()
        : ShellTest(generateHistory({.snapshots = 3, .followers = 300, .following = 120, .churn = 0.03}))
    {
    }
};

TEST_F(ShellHistoryTest, ShowsThePagesOfAHistory)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    AppModel& app = shell->appModel();
    EXPECT_THAT(window().title().toStdString(), testing::StartsWith("Overview — 3 snapshots · last "));
    shoot(u"main-overview"_s);

    for (const IGTab tab : {IGTab::lost, IGTab::followers, IGTab::gone}) {
        app.go(int(tab));
        const QQuickItem& dashboard = item("dashboard");
        EXPECT_GT(dashboard.property("count").toInt(), 1) << rawValue(tab).toStdString();
        shoot(u"main-"_s + QString::number(int(tab)));
    }
    // The pages that build over a few frames.
    for (const IGTab tab : {IGTab::insights, IGTab::activity}) {
        app.go(int(tab));
        EXPECT_TRUE(waitUntil([&] { return item("dashboard").property("contentHeight").toDouble() > 600; }))
            << rawValue(tab).toStdString();
        shoot(u"main-"_s + QString::number(int(tab)));
    }
}

// The history is read from a pipe that the test fills when it chooses, so that the window shows while it is read.
struct ShellReadingTest : ShellTest {
    ShellReadingTest()
        : ShellTest(
            generateHistory({.snapshots = 3, .followers = 300, .following = 120, .churn = 0.03}),
            [this] {
                QFile::rename(historyFile(), historyFile() + u".whole"_s);
                ASSERT_EQ(mkfifo(QFile::encodeName(historyFile()).constData(), 0600), 0);
            },
            true)
    {
    }

    // A reader still waiting gets what is left to write, so that the application can quit after a failure too.
    ~ShellReadingTest() override { feed(); }

    QString historyFile() const { return paths.file(u"snapshots.json"_s); }

    /// Writes the history into the pipe, once, from another thread, as the reader takes it.
    void feed()
    {
        if (m_writer.joinable())
            return;
        m_writer = std::jthread([whole = readFile(historyFile() + u".whole"_s), path = historyFile()] {
            QFile pipe(path);
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write(whole);
        });
    }

    bool dashboardShows() const
    {
        const QQuickItem* dashboard = find(window().contentItem(), u"dashboard");
        return dashboard && dashboard->isVisible();
    }

    /// The texts that the window shows, popups included.
    QStringList textsShown() const
    {
        QStringList texts;
        for (const QQuickItem* text : shown([](QQuickItem& item) { return item.inherits("QQuickText"); }))
            texts.append(text->property("text").toString());
        return texts;
    }

private:
    std::jthread m_writer;
};

// A long history takes a while to read. Meanwhile the window offers no first run, as if it were empty, and shows no
// overview of nothing; once read, the overview shows its figures, and the first run never came.
TEST_F(ShellReadingTest, AHistoryStillBeingReadShowsNeitherTheFirstRunNorAnEmptyOverviewAndThenItsFigures)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    const auto firstRunShows = [this] { return textsShown().contains(u"Your follower veskel"_s); };
    for (int frame = 0; frame < 4; ++frame) {
        QSignalSpy swapped(&window(), &QQuickWindow::frameSwapped);
        window().update();
        ASSERT_TRUE(swapped.wait(patience));
        EXPECT_FALSE(firstRunShows()) << frame;
        EXPECT_FALSE(dashboardShows()) << frame;
    }
    ASSERT_FALSE(services().store.isLoaded());

    feed();
    bool firstRunCame = false;
    const QMetaObject::Connection watch = QObject::connect(&window(), &QQuickWindow::afterAnimating,
                                                           [&] { firstRunCame = firstRunCame || firstRunShows(); });
    settle(clock, services().store);
    const QString followers = QString::number(services().store.insights()->latest()->followers.size());
    const auto heroShows = [&] {
        const QList<QQuickItem*> hero =
            shown([](QQuickItem& item) { return item.objectName() == u"hero-followers"_s; });
        return !hero.isEmpty() && hero.first()->property("text").toString() == followers;
    };
    EXPECT_TRUE(waitUntil(heroShows)) << textsShown().join(u" | "_s).toStdString();
    QObject::disconnect(watch);
    EXPECT_FALSE(firstRunCame);
    EXPECT_THAT(window().title().toStdString(), testing::StartsWith("Overview — 3 snapshots · last "));
}

// The web session's engine forks its helper processes from this one, which a long history being read soon makes large:
// it starts once the window has drawn its first frame, neither before, which would hold the window back, nor once the
// history has been read, when a person may be at work in the window.
TEST_F(ShellReadingTest, TheWebSessionsEngineStartsAfterTheFirstFrameWhileTheHistoryIsStillRead)
{
    std::atomic<int> frames = 0;
    int framesBeforeStart = -1;
    const QMetaObject::Connection counting = QObject::connect(
        &window(), &QQuickWindow::frameSwapped, &window(), [&frames] { ++frames; }, Qt::DirectConnection);
    const QMetaObject::Connection starting =
        QObject::connect(&services().web.profile(), &WebProfile::started, [&] { framesBeforeStart = frames.load(); });
    const auto disconnect = qScopeGuard([&] {
        QObject::disconnect(counting);
        QObject::disconnect(starting);
    });
    EXPECT_TRUE(
        waitUntil([this] { return services().web.profile().isStarted(); }, std::chrono::milliseconds(patience)));
    EXPECT_GE(framesBeforeStart, 1);
    EXPECT_FALSE(services().store.isLoaded());
}

// Long lists of followers and followed accounts, about half of them mutual, which a page shows over frames.
struct ShellBadgeTest : ShellTest {
    ShellBadgeTest()
        : ShellTest(generateHistory({.snapshots = 2, .followers = 4000, .following = 4000, .churn = 0.2}))
    {
    }
};

// The badge after a name is a capsule around its word, standing clear of the name, in every row that a page opened
// from the sidebar shows. The Mutual page, opened after the followers, gives their rows to other accounts: a row that
// let its badge go with one account makes it again for the next.
TEST_F(ShellBadgeTest, EachRowsMutualBadgeIsACapsuleAroundItsWordAfterTheName)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    const auto box = [](const QQuickItem& item) {
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    };
    for (const IGTab tab : {IGTab::followers, IGTab::mutual, IGTab::followers, IGTab::mutual}) {
        click(item(QByteArray("page-" + QByteArray::number(int(tab))).constData()));
        ASSERT_EQ(shell->appModel().tab(), tab);
        const auto rows = [&] {
            return shown([&](QQuickItem& item) {
                return item.objectName().startsWith(u"account-"_s)
                       && box(item).intersects(QRectF(0, 0, window().width(), window().height()));
            });
        };
        ASSERT_TRUE(waitUntil([&] { return rows().size() > 5; }));
        QTest::qWait(300);
        int badges = 0;
        for (QQuickItem* row : rows()) {
            const QString username = row->objectName().mid(8);
            const QList<QQuickItem*> texts =
                shown([&](QQuickItem& item) { return row->isAncestorOf(&item) && item.inherits("QQuickText"); });
            const QQuickItem* handle = nullptr;
            const QQuickItem* word = nullptr;
            for (const QQuickItem* text : texts) {
                if (text->property("text").toString() == u"@"_s + username)
                    handle = text;
                else if (text->property("text").toString() == u"Mutual"_s)
                    word = text;
            }
            ASSERT_TRUE(handle) << username.toStdString();
            if (!word)
                continue;
            ++badges;
            // The capsule is the word's nearest ancestor that is wider than it.
            const QQuickItem* capsule = word->parentItem();
            while (capsule && capsule->width() <= word->width() && capsule != row)
                capsule = capsule->parentItem();
            ASSERT_TRUE(capsule && capsule != row) << "@" << username.toStdString() << ": the word has no capsule";
            const QRectF wordAt = box(*word);
            const QRectF capsuleAt = box(*capsule);
            EXPECT_GE(capsuleAt.width(), wordAt.width() + 16 - 0.5) << "@" << username.toStdString();
            EXPECT_TRUE(capsuleAt.adjusted(-0.5, -0.5, 0.5, 0.5).contains(wordAt)) << "@" << username.toStdString();
            EXPECT_GE(capsuleAt.left(), box(*handle).right() + 8 - 0.5) << "@" << username.toStdString();
        }
        if (tab == IGTab::mutual) {
            EXPECT_GT(badges, 5);
        }
        shoot(u"main-badges-"_s + QString::number(int(tab)));
    }
}

// Each step of a drag across Followers gives the rows another run of accounts. The rows in sight are that run, in the
// page's order, and each shows its own account's handle, badge and figures; while the bar is held the list makes no
// rows beyond its view, which each step would give other accounts too.
TEST_F(ShellBadgeTest, TheScrollBarDraggedAcrossFollowersShowsARunOfThePageInRowsOfTheirOwnAccounts)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    click(item(QByteArray("page-" + QByteArray::number(int(IGTab::followers))).constData()));
    QQuickItem& list = item("dashboard");
    auto* detail = list.property("detail").value<PellarineModel*>();
    ASSERT_TRUE(detail);
    RowModel& rows = *detail->rows();
    ASSERT_TRUE(waitUntil([&] { return rows.count() > 1000; }));
    QTest::qWait(300);
    QStringList all;
    int mutuals = 0;
    for (int index = 0; index < rows.count(); ++index) {
        if (rows.kindAt(index) == u"account") {
            const auto row = rows.rowAt(index).value<IGAccountRowData>();
            all.append(row.username);
            mutuals += row.isMutual;
        }
    }
    ASSERT_GT(mutuals, 100);
    ASSERT_GT(all.size() - mutuals, 100);
    QQuickItem* bar = nullptr;
    for (QQuickItem* child : list.childItems()) {
        if (child->inherits("QQuickScrollBar"))
            bar = child;
    }
    ASSERT_TRUE(bar);

    // The accounts of the rows whole in sight, top to bottom, each checked against what its row shows; and how many
    // rows the list has made wholly out of sight.
    const auto inSight = [&](const std::string& where) {
        QStringList shown;
        int outOfSight = 0;
        for (int index = 0; index < list.property("count").toInt(); ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (!row || rows.kindAt(index) != u"account")
                continue;
            const QRectF box = row->mapRectToItem(&list, row->boundingRect());
            outOfSight += box.bottom() < -1 || box.top() > list.height() + 1;
            if (box.top() < 0 || box.bottom() > list.height())
                continue;
            const auto account = rows.rowAt(index).value<IGAccountRowData>();
            const std::string who = where + ": @" + account.username.toStdString();
            shown.append(account.username);
            const QStringList texts = textsShownIn(*row);
            EXPECT_TRUE(find(row, u"account-"_s + account.username)) << who;
            EXPECT_TRUE(texts.contains(u'@' + account.username)) << who;
            EXPECT_EQ(texts.contains(u"Mutual"_s), account.isMutual) << who;
            EXPECT_TRUE(account.since.isEmpty() || texts.contains(account.since)) << who;
            EXPECT_TRUE(account.count.isEmpty() || texts.contains(account.count)) << who;
        }
        return std::pair{shown, outOfSight};
    };
    const auto isARunOfThePage = [&](const QStringList& shown) {
        return !shown.isEmpty() && shown == all.mid(all.indexOf(shown.first()), shown.size());
    };

    const auto handle = [&] { return handleOf(*bar); };
    // A little past either end, as a hand that drags the bar across overshoots, though not past the window.
    for (const qreal to : {1.05, -0.05}) {
        const QPointF from = handle();
        QPointF end = bar->mapToScene({bar->width() / 2, to * bar->height()});
        end.setY(std::clamp(end.y(), 0.0, window().height() - 1.0));
        QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(&window(), (from + (end - from) * step / 8).toPoint());
            QTest::qWait(40);
            const std::string where = "step " + std::to_string(step) + " towards " + std::to_string(to);
            const auto [shown, outOfSight] = inSight(where);
            EXPECT_TRUE(isARunOfThePage(shown)) << where << ": " << shown.join(u' ').toStdString();
            EXPECT_EQ(outOfSight, 0) << where;
        }
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, end.toPoint());
        QTest::qWait(300);
        // The first accounts, or the last ones down to the very last.
        const QStringList shown = inSight("at rest at " + std::to_string(to)).first;
        ASSERT_FALSE(shown.isEmpty()) << to;
        EXPECT_EQ(shown, to > 0 ? all.mid(all.size() - shown.size()) : all.mid(0, shown.size())) << to;
    }
    shoot(u"main-followers-dragged"_s);
}

// The scroll bar's handle dragged down to the foot of its track and let go leaves Followers at their very end, the last
// follower whole above the list's bottom margin, whether the hand gets there in one move or in several. The last row
// stands taller than the others, which the list learns only once it has made it, as the handle arrives.
TEST_F(ShellBadgeTest, TheScrollBarDraggedToTheFootOfItsTrackShowsTheLastFollowerWhole)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    click(item(QByteArray("page-" + QByteArray::number(int(IGTab::followers))).constData()));
    QQuickItem& list = item("dashboard");
    auto* detail = list.property("detail").value<PellarineModel*>();
    ASSERT_TRUE(detail);
    RowModel& rows = *detail->rows();
    ASSERT_TRUE(waitUntil([&] { return rows.count() > 1000; }));
    QTest::qWait(300);
    const int last = rows.count() - 1;
    ASSERT_EQ(rows.kindAt(last), u"account");
    const QString lastFollower = rows.rowAt(last).value<IGAccountRowData>().username;
    QQuickItem* bar = nullptr;
    for (QQuickItem* child : list.childItems()) {
        if (child->inherits("QQuickScrollBar"))
            bar = child;
    }
    ASSERT_TRUE(bar);

    for (const int moves : {1, 3, 12}) {
        list.forceActiveFocus();
        press(Qt::Key_Home, Qt::NoModifier);
        ASSERT_TRUE(waitUntil([&] { return list.property("atYBeginning").toBool(); })) << moves;
        drawn();
        const QPointF from = handleOf(*bar);
        const QPointF foot = bar->mapToScene({bar->width() / 2, bar->height() - 1});
        QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
        for (int move = 1; move <= moves; ++move) {
            QTest::mouseMove(&window(), (from + (foot - from) * move / moves).toPoint());
            drawn();
        }
        QTest::qWait(100);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, foot.toPoint());
        drawn();
        QTest::qWait(300);

        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, last));
        ASSERT_TRUE(row) << moves << " moves: the last follower's row is not made";
        EXPECT_TRUE(find(row, u"account-"_s + lastFollower)) << moves;
        const QRectF box = row->mapRectToItem(&list, row->boundingRect());
        const qreal end = list.height() - list.property("bottomMargin").toReal();
        EXPECT_NEAR(box.bottom(), end, 1)
            << moves << " moves: the list stops short of its end by " << end - box.bottom() << " px";
        EXPECT_TRUE(list.property("atYEnd").toBool()) << moves;
    }
}

// Each step of a drag of the scroll bar across Unfollowed shows rows of their own events: a row given another event
// shows its account's handle and name, what happened and the follower count, not those of the event it showed.
TEST_F(ShellBadgeTest, TheScrollBarDraggedAcrossUnfollowedShowsEachRowsOwnEvent)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    click(item(QByteArray("page-" + QByteArray::number(int(IGTab::lost))).constData()));
    QQuickItem& list = item("dashboard");
    auto* detail = list.property("detail").value<PellarineModel*>();
    ASSERT_TRUE(detail);
    RowModel& rows = *detail->rows();
    ASSERT_TRUE(waitUntil([&] { return rows.count() > 200; }));
    QTest::qWait(300);
    QQuickItem* bar = nullptr;
    for (QQuickItem* child : list.childItems()) {
        if (child->inherits("QQuickScrollBar"))
            bar = child;
    }
    ASSERT_TRUE(bar);

    int checked = 0;
    const auto eachRowShowsItsEvent = [&](const std::string& where) {
        for (int index = 0; index < list.property("count").toInt(); ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (!row || rows.kindAt(index) != u"event")
                continue;
            const QRectF box = row->mapRectToItem(&list, row->boundingRect());
            if (box.top() < 0 || box.bottom() > list.height())
                continue;
            const auto event = rows.rowAt(index).value<IGEventRowData>();
            const std::string who = where + ": @" + event.username.toStdString();
            const QStringList texts = textsShownIn(*row);
            EXPECT_TRUE(find(row, u"event-"_s + event.username)) << who;
            EXPECT_TRUE(texts.contains(u'@' + event.username)) << who;
            EXPECT_TRUE(texts.contains(event.subtitle)) << who;
            EXPECT_TRUE(event.name.isEmpty() || texts.contains(event.name)) << who;
            EXPECT_TRUE(event.count.isEmpty() || texts.contains(event.count)) << who;
            ++checked;
        }
    };

    for (const qreal to : {1.0, 0.0}) {
        const QPointF from = handleOf(*bar);
        const QPointF end = bar->mapToScene({bar->width() / 2, std::clamp(to * bar->height(), 1.0, bar->height() - 1)});
        QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(&window(), (from + (end - from) * step / 8).toPoint());
            drawn();
            eachRowShowsItsEvent("step " + std::to_string(step) + " towards " + std::to_string(to));
        }
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, end.toPoint());
    }
    EXPECT_GT(checked, 50);
}

// Home and End take a page to its ends as a person reaches it with the pointer: opened from the sidebar, and after the
// palette or the settings had the keys. The search field keeps the keys while it has them.
TEST_F(ShellBadgeTest, HomeAndEndTakeThePageThatAPersonOpenedToItsEnds)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    QQuickItem& list = item("dashboard");
    const auto reaches = [&](Qt::Key key) {
        press(key, Qt::NoModifier);
        return waitUntil([&] { return list.property(key == Qt::Key_End ? "atYEnd" : "atYBeginning").toBool(); });
    };
    const auto open = [&](IGTab tab) {
        click(item(QByteArray("page-" + QByteArray::number(int(tab))).constData()));
        return shell->appModel().tab() == tab && (tab == IGTab::settings || waitUntil([&] {
                                                      return list.isVisible() && list.property("count").toInt() > 5;
                                                  }));
    };
    for (const IGTab tab : {IGTab::followers, IGTab::history}) {
        const std::string name = rawValue(tab).toStdString();
        ASSERT_TRUE(open(tab)) << name;
        EXPECT_TRUE(reaches(Qt::Key_End)) << name << ": from the sidebar";
        EXPECT_TRUE(reaches(Qt::Key_Home)) << name << ": from the sidebar";

        press(Qt::Key_K);
        ASSERT_TRUE(waitUntil([&] { return shell->appModel().showPalette(); })) << name;
        press(Qt::Key_Escape, {});
        ASSERT_TRUE(waitUntil([&] { return !shell->appModel().showPalette(); })) << name;
        EXPECT_TRUE(reaches(Qt::Key_End)) << name << ": after the palette";

        ASSERT_TRUE(open(IGTab::settings)) << name;
        ASSERT_TRUE(open(tab)) << name;
        EXPECT_TRUE(reaches(Qt::Key_End)) << name << ": after the settings";
        EXPECT_TRUE(reaches(Qt::Key_Home)) << name << ": after the settings";
    }
    // A field that has the keys keeps them.
    click(item("searchField"));
    ASSERT_TRUE(item("searchField").hasActiveFocus());
    press(Qt::Key_End, Qt::NoModifier);
    QTest::qWait(200);
    EXPECT_TRUE(list.property("atYBeginning").toBool()) << "End went past the search field";
    EXPECT_TRUE(item("searchField").hasActiveFocus());
}

TEST_F(ShellHistoryTest, AListPageOpenedAgainAfterTheSettingsOrTheTrackedAccountsShowsItsFirstRowsFromItsTop)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    AppModel& app = shell->appModel();
    app.go(int(IGTab::followers));
    ASSERT_TRUE(waitUntil([&] { return rowsShown().size() > 5; }));
    const QStringList first = rowsShown().mid(0, 5);
    QQuickItem& list = item("dashboard");
    // How far the list shows from its very top; rows that it has not laid out move its origin.
    const auto fromTop = [&list] {
        return list.property("contentY").toReal() - list.property("originY").toReal()
               + list.property("topMargin").toReal();
    };
    EXPECT_EQ(fromTop(), 0);

    for (const IGTab other : {IGTab::settings, IGTab::tracked}) {
        QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, 100), Q_ARG(int, 1 /* the beginning */));
        QTest::qWait(100);
        ASSERT_NE(rowsShown().mid(0, 5), first) << "scrolled away";
        app.go(int(other));
        QTest::qWait(200);
        EXPECT_FALSE(list.isVisible()) << rawValue(other).toStdString();
        // The tracked page's body follows its head.
        if (other == IGTab::tracked) {
            EXPECT_TRUE(waitUntil([&] {
                return !shown([](QQuickItem& item) {
                            return item.property("placeholderText").toString() == u"username or profile link";
                        }).isEmpty();
            }));
        }
        app.go(int(IGTab::followers));
        ASSERT_TRUE(waitUntil([&] { return list.isVisible() && rowsShown().size() > 5; }))
            << rawValue(other).toStdString();
        EXPECT_EQ(rowsShown().mid(0, 5), first) << rawValue(other).toStdString();
        EXPECT_EQ(fromTop(), 0) << rawValue(other).toStdString();
    }
    shoot(u"main-followers-again"_s);
}

TEST_F(ShellHistoryTest, APageLeftForAWhileLetsTheWindowDropWhatItKeptToDrawAndThePageShownStaysAsItWas)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    AppModel& app = shell->appModel();
    app.go(int(IGTab::lost));
    ASSERT_TRUE(waitUntil([&] { return rowsShown().size() > 5; }));
    const QStringList left = rowsShown().mid(0, 5);
    app.go(int(IGTab::followers));
    ASSERT_TRUE(waitUntil([&] { return rowsShown().size() > 5 && rowsShown().mid(0, 5) != left; }));
    QQuickItem& list = item("dashboard");
    QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, 40), Q_ARG(int, 1 /* the beginning */));
    // Away from the rows, whose hover would change the picture.
    QTest::mouseMove(&window(), QPoint(1, window().height() - 1));
    QTest::qWait(300);
    const QStringList rows = rowsShown();
    const qreal position = list.property("contentY").toReal();
    // The list alone: the engines' bar beneath it pulses while a lookup waits.
    const QRect shownRows = list.mapRectToScene(list.boundingRect()).toAlignedRect();
    const QImage picture = window().grabWindow().copy(shownRows);

    // The window lets go of what it kept for the rows of the page left once Followers has shown for a while.
    QSignalSpy settled(list.property("detail").value<QObject*>(), SIGNAL(leftPageSettled()));
    ASSERT_TRUE(settled.wait(patience));
    QTest::qWait(100);

    EXPECT_EQ(rowsShown(), rows);
    EXPECT_EQ(list.property("contentY").toReal(), position);
    EXPECT_EQ(window().grabWindow().copy(shownRows), picture)
        << "drawn again from what it let go of, the page looks the same";

    // The page left draws its rows again when it comes back.
    app.go(int(IGTab::lost));
    ASSERT_TRUE(waitUntil([&] { return rowsShown().mid(0, 5) == left; }));
    shoot(u"main-unfollowed-after-release"_s);
}

struct ShellTimelineTest : ShellTest {
    ShellTimelineTest()
        : ShellTest(generateHistory({.snapshots = 3, .followers = 4000, .following = 100, .churn = 0.05}))
    {
    }

    /// The items under the rows that the page's list has made for its rows and that lie whole in its view, top to
    /// bottom and left to right: rows kept aside for reuse are not among them.
    QList<QQuickItem*> inView(const std::function<bool(QQuickItem&)>& matches) const
    {
        QQuickItem& list = item("dashboard");
        std::map<std::pair<qreal, qreal>, QQuickItem*> found;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            const QRectF box = item->mapRectToItem(&list, item->boundingRect());
            if (matches(*item) && box.top() >= 0 && box.bottom() <= list.height())
                found[{std::round(box.top()), box.left()}] = item;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        for (int index = 0; index < list.property("count").toInt(); ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (row)
                visit(row);
        }
        QList<QQuickItem*> items;
        for (const auto& [place, item] : found)
            items.append(item);
        return items;
    }

    QStringList chipsInView() const
    {
        QStringList usernames;
        for (QQuickItem* chip : inView([](QQuickItem& item) { return item.objectName().startsWith(u"chip-"_s); }))
            usernames.append(chip->objectName().mid(5));
        return usernames;
    }

    /// The accounts that the lines drew, in the frame last drawn, where the chips in view stand: the handle and the
    /// avatar of each, or what differs.
    QStringList drawnInView() const
    {
        QStringList usernames;
        for (QQuickItem* chip : inView([](QQuickItem& item) { return item.objectName().startsWith(u"chip-"_s); })) {
            const auto* line = qobject_cast<IGChipLine*>(chip->parentItem());
            if (!line) {
                usernames.append(u"(no line)"_s);
                continue;
            }
            const auto drawn = std::ranges::find(line->drawn(), chip->x(), &IGChipLine::Drawn::x);
            if (drawn == line->drawn().end())
                usernames.append(u"(not drawn)"_s);
            else if (drawn->handle != u'@' + drawn->avatar)
                usernames.append(drawn->handle + u" with the avatar of "_s + drawn->avatar);
            else
                usernames.append(drawn->avatar);
        }
        return usernames;
    }

    /// Every chip of the page, in the order of its rows.
    static QStringList chipsOf(RowModel& rows)
    {
        QStringList usernames;
        for (int index = 0; index < rows.count(); ++index) {
            if (!rows.kindAt(index).startsWith(u"timelineChips") && !rows.kindAt(index).startsWith(u"timelineRenames"))
                continue;
            for (const QVariant& chip : rows.rowAt(index).value<IGTimelineRow>().chips)
                usernames.append(chip.value<IGTimelineChip>().username);
        }
        return usernames;
    }

    /// The rows that the list has made for its entries and that lie wholly outside its view. Giving a band of chips
    /// other accounts is costly, and each step of a scroll-bar drag gives every row that the list holds another entry.
    int rowsMadeOutOfSight() const
    {
        QQuickItem& list = item("dashboard");
        int count = 0;
        for (int index = 0; index < list.property("count").toInt(); ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            const QRectF box = row ? row->mapRectToItem(&list, row->boundingRect()) : QRectF();
            count += row && (box.bottom() < -1 || box.top() > list.height() + 1);
        }
        return count;
    }

    /// The baseline of the oldest snapshot, the timeline's last entry, shows whole at the foot of the view.
    bool showsItsLastEntry() const
    {
        QQuickItem& list = item("dashboard");
        const QList<QQuickItem*> baseline = inView([](QQuickItem& item) {
            return item.inherits("QQuickText") && item.property("text").toString().startsWith(u"First snapshot of"_s);
        });
        return list.property("atYEnd").toBool() && baseline.size() == 1
               && baseline[0]->mapRectToItem(&list, baseline[0]->boundingRect()).bottom() > list.height() - 120;
    }
};

TEST_F(ShellTimelineTest, TheTimelineFillsItsViewInOrderAndEndLandsOnItsLastEntryWhileItsRowsAreMade)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    QQuickItem& list = item("dashboard");
    auto* detail = list.property("detail").value<PellarineModel*>();
    ASSERT_TRUE(detail);
    // As a long timeline is built: on a worker, after the page's header.
    detail->setBackgroundFrom(0);

    for (const bool endAtOnce : {false, true}) {
        shell->appModel().go(int(IGTab::activity));
        ASSERT_TRUE(QTest::qWaitFor([&] { return detail->rows()->count() < 10; }, patience));
        shell->appModel().go(int(IGTab::history));
        ASSERT_TRUE(QTest::qWaitFor([&] { return chipsOf(*detail->rows()).size() > 100; }, patience));
        if (!endAtOnce) {
            // The rows come in over a few frames, and show once they fill the view: the first chips, in order.
            ASSERT_TRUE(QTest::qWaitFor([&] { return chipsInView().size() > 60; }, patience));
            QTest::qWait(300);
            const QStringList shown = chipsInView();
            EXPECT_EQ(shown, chipsOf(*detail->rows()).mid(0, shown.size()));
            EXPECT_TRUE(list.property("atYBeginning").toBool()) << "the list is at its top";
            shoot(u"main-timeline-filled"_s);
        }
        // End lands on the last entry whether or not the rows have all been made, and stays there. Pressed while
        // the page fills, it places the rows that the list holds, shown or kept aside for reuse, only where it lands:
        // making the rows held back in the view that it leaves would cost a screen of rows for nothing.
        list.forceActiveFocus();
        auto* content = list.property("contentItem").value<QQuickItem*>();
        const qreal left = list.property("contentY").toReal() + list.height();
        QList<qreal> placedAt;
        QList<QMetaObject::Connection> placed;
        for (QQuickItem* row : content->childItems())
            placed.append(
                QObject::connect(row, &QQuickItem::yChanged, [&placedAt, row] { placedAt.append(row->y()); }));
        press(Qt::Key_End, Qt::NoModifier);
        for (const auto& connection : placed)
            QObject::disconnect(connection);
        if (endAtOnce) {
            ASSERT_FALSE(placedAt.isEmpty());
            EXPECT_GT(*std::ranges::min_element(placedAt), left) << "a row placed in the view that End left";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return showsItsLastEntry(); }, patience)) << endAtOnce;
        const qreal end = list.property("contentY").toReal();
        QTest::qWait(500);
        EXPECT_EQ(list.property("contentY").toReal(), end) << endAtOnce;
        EXPECT_TRUE(showsItsLastEntry()) << endAtOnce;
        const QStringList last = chipsInView();
        const QStringList all = chipsOf(*detail->rows());
        ASSERT_FALSE(last.isEmpty());
        EXPECT_EQ(last, all.mid(all.size() - last.size())) << "the last chips, in order";
        drawn();
        EXPECT_EQ(drawnInView(), last) << "drawn with their own handles and avatars";

        press(Qt::Key_Home, Qt::NoModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.property("atYBeginning").toBool(); }, patience));
        QTest::qWait(300);
        const QStringList first = chipsInView();
        ASSERT_FALSE(first.isEmpty());
        EXPECT_EQ(first, all.mid(0, first.size())) << endAtOnce;
        drawn();
        EXPECT_EQ(drawnInView(), first) << endAtOnce;
    }
    shoot(u"main-timeline-home"_s);
}

TEST_F(ShellTimelineTest, TheScrollBarDraggedAcrossTheTimelineShowsTheChipsOfEachPlaceInOrderAndWhole)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    QQuickItem& list = item("dashboard");
    auto* detail = list.property("detail").value<PellarineModel*>();
    ASSERT_TRUE(detail);
    shell->appModel().go(int(IGTab::history));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chipsOf(*detail->rows()).size() > 100; }, patience));
    QTest::qWait(300);
    const QStringList all = chipsOf(*detail->rows());
    QQuickItem* bar = nullptr;
    for (QQuickItem* child : list.childItems()) {
        if (child->inherits("QQuickScrollBar"))
            bar = child;
    }
    ASSERT_TRUE(bar);

    // The chips in view, a run of the timeline's own in its order, each drawn by its line with its account's handle
    // and avatar: a scroll gives the rows and chips that it keeps other accounts.
    const auto showsARunOfTheTimeline = [&](const QString& where) {
        const QStringList shown = chipsInView();
        EXPECT_EQ(drawnInView(), shown) << where.toStdString();
        ASSERT_FALSE(shown.isEmpty()) << where.toStdString();
        const qsizetype first = all.indexOf(shown.first());
        EXPECT_EQ(shown, all.mid(first, shown.size())) << where.toStdString();
    };

    const auto handle = [&] { return handleOf(*bar); };
    // A little past either end, as a hand that drags the bar across overshoots.
    for (const qreal to : {1.05, -0.05}) {
        const QPointF from = handle();
        const QPointF end = bar->mapToScene({bar->width() / 2, to * bar->height()});
        QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(&window(), (from + (end - from) * step / 8).toPoint());
            drawn();
            showsARunOfTheTimeline(u"step %1 towards %2"_s.arg(step).arg(to));
            EXPECT_EQ(rowsMadeOutOfSight(), 0) << "only the rows in sight, step " << step << " towards " << to;
        }
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, end.toPoint());
        QTest::qWait(300);
        drawn();
        EXPECT_TRUE(list.property(to > 0 ? "atYEnd" : "atYBeginning").toBool()) << to;
        showsARunOfTheTimeline(u"at rest at %1"_s.arg(to));
    }
    const QStringList first = chipsInView();
    EXPECT_EQ(first, all.mid(0, first.size())) << "back at the first chips";
}

TEST_F(ShellHistoryTest, ANarrowWindowKeepsTheSubtitleWholeAndTheToolbarsSymbols)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    shell->appModel().go(int(IGTab::following));
    // The list menu beside them has a text only while a filter is on.
    const char* const buttons[] = {"toolbarSync", "importMenu", "exportMenu", "snapshotsButton"};
    for (const IGLanguage language : {IGLanguage::en, IGLanguage::pt}) {
        services().localization.setLanguage(language);
        window().resize(1280, 840);
        QTest::qWait(50);
        for (const char* name : buttons)
            EXPECT_TRUE(item(name).property("showsText").toBool()) << name << " at the usual size";
        EXPECT_FALSE(item("subtitle").property("truncated").toBool());
        EXPECT_EQ(item("peekHint").property("text").toString(),
                  language == IGLanguage::en ? u"Space or long press to peek" : u"Espaço ou clique longo para espiar");

        window().resize(window().minimumSize());
        QTest::qWait(50);
        shoot(u"main-narrow-toolbar-"_s + rawValue(language));
        for (const char* name : buttons)
            EXPECT_FALSE(item(name).property("showsText").toBool()) << name << " at the smallest size";
        EXPECT_FALSE(item("subtitle").property("truncated").toBool()) << rawValue(language).toStdString();
    }
}

TEST_F(ShellHistoryTest, TheOverviewsLastCardsShareTwoColumnsWhereTwoFit)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    for (const bool wide : {true, false}) {
        window().resize(wide ? QSize(1280, 840) : window().minimumSize());
        QTest::qWait(50);
        QMetaObject::invokeMethod(&item("dashboard"), "positionViewAtEnd");
        QTest::qWait(100);
        const auto top = [&](const char* name) { return item(name).mapToScene({0, 0}).y(); };
        const auto left = [&](const char* name) { return item(name).mapToScene({0, 0}).x(); };
        if (wide) {
            // The short audience card of a history without profiles goes under the relationship card.
            EXPECT_EQ(top("relationshipCard"), top("evolutionCard"));
            EXPECT_GT(left("relationshipCard"), left("evolutionCard"));
            EXPECT_EQ(left("audienceCard"), left("relationshipCard"));
        } else {
            EXPECT_GT(top("relationshipCard"), top("evolutionCard"));
            EXPECT_EQ(left("relationshipCard"), left("evolutionCard"));
        }
        EXPECT_GT(top("audienceCard"), top("relationshipCard")) << wide;
        shoot(wide ? u"main-overview-cards"_s : u"main-overview-cards-narrow"_s);
    }
}

TEST_F(ShellHistoryTest, TheOverviewAndTheActivityPageComeBackAfterEveryOtherPageWithWhatChangedMeanwhile)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    AppModel& app = shell->appModel();
    QQuickItem& list = item("dashboard");
    // The item of that name in a row that the list shows, rows set aside for reuse left out.
    const auto shows = [&](const char* name) -> QQuickItem* {
        for (int index = 0; list.isVisible() && index < list.property("count").toInt(); ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (QQuickItem* found = row ? find(row, QString::fromLatin1(name)) : nullptr)
                return found->isVisible() ? found : nullptr;
        }
        return nullptr;
    };
    const auto waitFor = [&](const char* name) { return QTest::qWaitFor([&] { return shows(name); }, patience); };
    const auto* content = list.property("contentItem").value<QQuickItem*>();
    const auto placeOf = [&](const char* name) { return shows(name)->mapToItem(content, {0, 0}).y(); };
    // The growth card lies at the foot of the page, below the hero.
    const auto evolutionAtTheFoot = [&] {
        const qreal hero = placeOf("hero-followers");
        QMetaObject::invokeMethod(&list, "positionViewAtEnd");
        QPointer<QQuickItem> card = waitFor("evolutionCard") ? shows("evolutionCard") : nullptr;
        EXPECT_TRUE(card && placeOf("evolutionCard") > hero);
        QMetaObject::invokeMethod(&list, "positionViewAtBeginning");
        EXPECT_TRUE(waitFor("hero-followers"));
        return card;
    };
    ASSERT_TRUE(waitFor("hero-followers"));
    EXPECT_EQ(shows("hero-followers")->property("text").toString(), u"300");
    const QPointer<QQuickItem> hero = shows("hero-followers");
    const QPointer<QQuickItem> evolution = evolutionAtTheFoot();
    ASSERT_TRUE(evolution);
    app.go(int(IGTab::activity));
    ASSERT_TRUE(waitFor("panelGrid"));
    const QPointer<QQuickItem> panels = shows("panelGrid");

    // Every other page, the settings and the tracked accounts among them, which hide the list, and a snapshot
    // that arrives meanwhile.
    for (const IGTab tab : allCases<IGTab>()) {
        if (tab != IGTab::overview && tab != IGTab::activity) {
            app.go(int(tab));
            QTest::qWait(100);
        }
    }
    addSnapshots(clock, services().store, {snapshotOf(march(10), "ana bob caio", "ana")});
    QTest::qWait(100);

    app.go(int(IGTab::overview));
    ASSERT_TRUE(waitFor("hero-followers"));
    EXPECT_TRUE(hero && hero == shows("hero-followers")) << "the overview's hero is the one it made first";
    EXPECT_EQ(shows("hero-followers")->property("text").toString(), u"3");
    EXPECT_LT(hero->mapToScene({0, 0}).y(), list.mapToScene({0, list.height() / 2}).y()) << "at the page's top";
    shoot(u"main-overview-again"_s);
    EXPECT_TRUE(evolution && evolutionAtTheFoot() == evolution) << "the growth card is the one it made first";

    app.go(int(IGTab::activity));
    ASSERT_TRUE(waitFor("panelGrid"));
    EXPECT_TRUE(panels && panels == shows("panelGrid")) << "the activity page is the one it made first";
    EXPECT_FALSE(shows("hero-followers"));
    shoot(u"main-activity-again"_s);
}

// The overview's cards lie below the view of a short window, and are made over the frames once their row is among
// those that the list makes ahead of a scroll. Scrolled down a step a frame after a new snapshot, and straight to the
// end while they are still being made, they are drawn whole, in their order and with the new snapshot, in the first
// frame that shows their row.
TEST_F(ShellHistoryTest, TheOverviewsCardsBelowTheViewShowWholeWithTheNewSnapshotInTheFrameThatFirstShowsThem)
{
    window().resize(1000, 680);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    QQuickItem& list = item("dashboard");
    QQuickItem* content = list.property("contentItem").value<QQuickItem*>();
    const auto named = [&](const char* name) { return find(content, QString::fromLatin1(name)); };
    ASSERT_TRUE(waitUntil([&] { return named("hero-followers") && named("hero-followers")->isVisible(); }));
    addSnapshots(clock, services().store, {snapshotOf(march(10), "ana bob caio", "ana")});
    ASSERT_TRUE(waitUntil([&] { return named("hero-followers")->property("text").toString() == u"3"; }));
    ASSERT_EQ(list.property("contentY").toDouble(), -list.property("topMargin").toDouble());

    QQuickItem& cards = item("overviewCards");
    const auto viewBottom = [&] { return list.property("contentY").toDouble() + list.height(); };
    // A row that the list has placed: one that it makes over the frames is in its content from the start, at the
    // top and not drawn, until it is finished and placed.
    const auto rowInView = [&] {
        QQuickItem* row = cards.parentItem();
        QQuickItem* placed = nullptr;
        if (row->parentItem() == content) {
            QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, placed),
                                      Q_ARG(int, row->property("index").toInt()));
        }
        return placed == row && row->y() < viewBottom();
    };
    ASSERT_FALSE(rowInView()) << "the cards start below the view";
    // What the window makes over the frames gets two milliseconds after each frame, as on a busy machine: the list
    // makes the cards' row ahead of the scroll over several frames, and the cards are still being made when their
    // row is placed and when the list jumps.
    struct ALittleEachFrame : QQmlIncubationController {
        void step() { incubateFor(2); }
    } slowly;
    shell->engine().setIncubationController(&slowly);
    const QMetaObject::Connection steps = QObject::connect(
        &window(), &QQuickWindow::frameSwapped, &window(), [&] { slowly.step(); }, Qt::QueuedConnection);
    const auto asBefore = qScopeGuard([&] {
        QObject::disconnect(steps);
        shell->engine().setIncubationController(window().incubationController());
    });
    bool jumped = false;
    int framesShown = 0;
    QStringList faults;
    const QMetaObject::Connection frames = QObject::connect(&window(), &QQuickWindow::afterAnimating, [&] {
        // What the frame before drew.
        if (rowInView()) {
            ++framesShown;
            const auto* grid = cards.property("item").value<QQuickItem*>();
            QQuickItem* evolution = named("evolutionCard");
            QQuickItem* relationship = named("relationshipCard");
            if (!grid || !evolution || !relationship || !evolution->isVisible() || !relationship->isVisible()) {
                faults.append(u"not made"_s);
                return;
            }
            if (grid->height() < 200 || cards.parentItem()->height() < grid->height())
                faults.append(u"not whole"_s);
            const QPointF growthAt = evolution->mapToItem(grid, {0, 0});
            const QPointF relationshipAt = relationship->mapToItem(grid, {0, 0});
            if (relationshipAt.y() + relationshipAt.x() <= growthAt.y() + growthAt.x())
                faults.append(u"out of order"_s);
            QStringList texts;
            for (QQuickItem* text : evolution->findChildren<QQuickItem*>()) {
                if (text->isVisible() && text->metaObject()->indexOfProperty("text") >= 0)
                    texts.append(text->property("text").toString());
            }
            if (!texts.contains(u"4 snapshots"_s))
                faults.append(texts.join(u" | "_s));
            return;
        }
        // Made ahead and not finished yet: shown at once.
        if (!jumped && cards.property("active").toBool() && !cards.property("item").value<QObject*>()) {
            jumped = true;
            QMetaObject::invokeMethod(&list, "positionViewAtEnd");
            return;
        }
        list.setProperty("contentY", list.property("contentY").toDouble() + 40);
    });
    EXPECT_TRUE(waitUntil([&] { return framesShown >= 3; }));
    QObject::disconnect(frames);
    EXPECT_EQ(faults, QStringList()) << "jumped to the end while the cards were made: " << jumped;
}

TEST_F(ShellHistoryTest, ANewSnapshotRedrawsTheAudienceCardInPlaceOnceItIsCounted)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    const IGInsightsPtr before = services().store.insights();
    QList<IGProfile> profiles;
    for (int index = 0; index < 10; ++index) {
        IGProfile profile{.username = before->sortedFollowers[index]};
        profile.checkedAt = clock.now();
        profile.followerCount = 100 + index;
        profile.isPrivate = index % 2 == 0;
        profiles.append(profile);
    }
    services().directory.ingest(profiles);
    clock.runFor(5s);
    QMetaObject::invokeMethod(&item("dashboard"), "positionViewAtEnd");
    QQuickItem& subtitle = item("audience-subtitle");
    const QString counted = u"10 of 300 followers with known profile"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return subtitle.property("text").toString() == counted; }, patience))
        << subtitle.property("text").toString().toStdString();
    // As a long list of followers is counted: on a worker.
    auto* audience = item("audienceCard").findChild<IGAudienceModel*>();
    ASSERT_TRUE(audience);
    audience->setBackgroundFrom(0);
    const auto tiles = [&] {
        return shown([](QQuickItem& item) { return item.objectName().startsWith(u"audience-tile-"_s); });
    };
    const QList<QQuickItem*> tilesBefore = tiles();
    ASSERT_EQ(tilesBefore.size(), 3);

    // Four of the known followers leave.
    const QSet<QString> leaving{before->sortedFollowers.begin(), before->sortedFollowers.begin() + 4};
    IGSnapshot next = snapshotOf(march(10), "", "");
    next.followers = before->latest()->followers.filtered(
        [&](const IGAccount& account) { return !leaving.contains(account.username); });
    next.following = before->latest()->following;
    const QMetaObject& label = *subtitle.metaObject();
    const QSignalSpy texts(&subtitle, label.property(label.indexOfProperty("text")).notifySignal());
    addSnapshots(clock, services().store, {next});
    const QString recounted = u"6 of 296 followers with known profile"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return subtitle.property("text").toString() == recounted; }, patience))
        << subtitle.property("text").toString().toStdString();
    EXPECT_EQ(texts.count(), 1) << "from the old count to the new, with nothing between";
    EXPECT_EQ(tiles(), tilesBefore) << "the same tiles show the new shares";
    shoot(u"main-overview-audience-recounted"_s);
}

TEST_F(ShellHistoryTest, SwitchesToPortugueseAndToDarkWhileOpen)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    services().localization.setLanguage(IGLanguage::pt);
    services().appearance.setDark(true);
    EXPECT_EQ(window().title(), u"Visão geral — 3 listagens · última ontem");
    shell->appModel().go(int(IGTab::lost));
    EXPECT_EQ(window().title(), u"Pararam de seguir — 3 listagens · última ontem");
    shoot(u"main-lost-pt-dark"_s);

    // Back to English through the header's menu, at the smallest size.
    window().resize(window().minimumSize());
    QTest::qWait(50);
    click(item("languageMenu"));
    QTest::qWait(200);
    shoot(u"main-language-menu-pt-dark"_s);
    click(showing(u"English"_s));
    EXPECT_EQ(currentLanguage(), IGLanguage::en);
    EXPECT_EQ(window().title(), u"Unfollowed — 3 snapshots · last yesterday");

    // The Go menu from the menu bar, each page with its shortcut.
    QTest::qWait(200);
    const QList<QQuickItem*> titles = shown([](QQuickItem& item) {
        return item.inherits("QQuickMenuBarItem") && item.property("text").toString() == u"&Go";
    });
    ASSERT_EQ(titles.size(), 1);
    click(*titles.first());
    QTest::qWait(200);
    shoot(u"main-go-menu-dark"_s);
    const QList<QQuickItem*> history = shown([](QQuickItem& item) {
        return item.inherits("QQuickMenuItem") && item.property("text").toString() == u"History";
    });
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.first()->property("shortcutText").toString(), u"Ctrl+Y");
    click(*history.first());
    EXPECT_EQ(shell->appModel().tab(), IGTab::history);
}

TEST_F(ShellHistoryTest, RowsKeptAsideForReuseTakeTheNewLanguageAsTheyComeBackAndNotBefore)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    // Every follower's account is gone, which the badge of its row tells in the current language.
    QList<IGProfile> profiles;
    for (const QString& username : services().store.insights()->currentFollowers)
        profiles.append({.username = username, .unavailable = true});
    services().directory.ingest(profiles);
    shell->appModel().go(int(IGTab::followers));
    ASSERT_TRUE(waitUntil([&] { return rowsShown().size() > 5; }));
    QQuickItem& list = item("dashboard");
    auto* content = list.property("contentItem").value<QQuickItem*>();

    // The account rows that the list has made for its places, and of the others those that it keeps aside for reuse
    // rather than as its current row.
    const auto isAccountRow = [](QQuickItem& row) {
        return std::ranges::any_of(row.childItems(),
                                   [](QQuickItem* child) { return child->objectName().startsWith(u"account-"_s); });
    };
    const auto placed = [&] {
        QSet<QQuickItem*> rows;
        for (int index = 0; index < list.property("count").toInt(); ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (row && isAccountRow(*row))
                rows.insert(row);
        }
        return rows;
    };
    const auto badges = [](QQuickItem& row) {
        QStringList texts;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            const QString text = item->inherits("QQuickText") ? item->property("text").toString() : QString();
            if (text == u"Account gone" || text == u"Conta sumiu")
                texts.append(text);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(&row);
        return texts;
    };
    const auto badgesOf = [&](const QSet<QQuickItem*>& rows) {
        QStringList texts;
        for (QQuickItem* row : rows)
            texts += badges(*row);
        return texts;
    };

    // Down the list, so that the rows of its top are kept aside.
    ASSERT_TRUE(waitUntil([&] { return badgesOf(placed()).size() > 5; }));
    QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, 200), Q_ARG(int, 1 /* the beginning */));
    QTest::qWait(100);
    QSet<QQuickItem*> aside;
    for (QQuickItem* row : content->childItems()) {
        if (isAccountRow(*row) && !placed().contains(row) && row != list.property("currentItem").value<QQuickItem*>())
            aside.insert(row);
    }
    ASSERT_GT(aside.size(), 5);
    ASSERT_THAT(badgesOf(aside), testing::Each(testing::Eq(u"Account gone")));

    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_THAT(badgesOf(placed()), testing::Each(testing::Eq(u"Conta sumiu")));
    EXPECT_THAT(badgesOf(aside), testing::Each(testing::Eq(u"Account gone"))) << "rows out of sight wait";

    // Back to the top: the rows kept aside come back, and no frame shows any of them in the language before.
    QStringList drawn;
    const QMetaObject::Connection frames =
        QObject::connect(&window(), &QQuickWindow::afterAnimating, [&] { drawn += badgesOf(placed()); });
    QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 1 /* the beginning */));
    QTest::qWait(300);
    QObject::disconnect(frames);
    const QSet<QQuickItem*> back = placed();
    EXPECT_TRUE(back.intersects(aside)) << "the rows kept aside were reused";
    EXPECT_THAT(badgesOf(back), testing::Each(testing::Eq(u"Conta sumiu")));
    EXPECT_GT(badgesOf(back).size(), 5);
    EXPECT_FALSE(drawn.isEmpty());
    EXPECT_THAT(drawn, testing::Each(testing::Eq(u"Conta sumiu")));
}

TEST_F(ShellHistoryTest, TheActivityPageKeptOutOfSightShowsTheNewLanguageFromTheFirstFrameThatShowsItAgain)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    AppModel& app = shell->appModel();
    const auto textsShowing = [this](const QString& text) {
        return shown([&](QQuickItem& item) { return item.inherits("QQuickText") && item.property("text") == text; });
    };
    // The page is made the first time it shows, over a few frames, and kept from then on.
    app.go(int(IGTab::activity));
    ASSERT_TRUE(waitUntil([&] { return textsShowing(u"Action queue"_s).size() == 1; }));
    const QPointer<QQuickItem> title = textsShowing(u"Action queue"_s).first();

    app.go(int(IGTab::followers));
    drawn();
    ASSERT_FALSE(title->isVisible());
    services().localization.setLanguage(IGLanguage::pt);
    // What shows takes the new language at once: the sidebar and the page's header.
    EXPECT_GE(textsShowing(u"Seguidores"_s).size(), 2);
    EXPECT_THAT(textsShowing(u"Followers"_s), testing::IsEmpty());
    drawn();
    EXPECT_EQ(title->property("text").toString(), u"Action queue") << "a page out of sight waits until it shows";

    // Back on the page: the same title, and no frame shows it in the language before.
    QStringList drawnTitles;
    const QMetaObject::Connection frames = QObject::connect(&window(), &QQuickWindow::afterAnimating, [&] {
        if (title && title->isVisible())
            drawnTitles.append(title->property("text").toString());
    });
    app.go(int(IGTab::activity));
    drawn();
    QTest::qWait(100);
    QObject::disconnect(frames);
    ASSERT_TRUE(title) << "the page was kept";
    EXPECT_TRUE(title->isVisible());
    EXPECT_FALSE(drawnTitles.isEmpty());
    EXPECT_THAT(drawnTitles, testing::Each(testing::Eq(u"Fila de ações")));
    EXPECT_THAT(textsShowing(u"Action queue"_s), testing::IsEmpty());
}

TEST_F(ShellHistoryTest, ThePaletteFindsAnAccountAndOpensIt)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    AppModel& app = shell->appModel();
    press(Qt::Key_K);
    ASSERT_TRUE(app.showPalette());
    QTest::qWait(20);
    EXPECT_TRUE(item("paletteField").hasActiveFocus());
    shoot(u"main-palette"_s);

    for (const QChar c : generatedUsername(7))
        QTest::keyClick(&window(), c.toLatin1());
    // What was typed has room to show.
    const QQuickItem& field = item("paletteField");
    EXPECT_EQ(field.property("text").toString(), generatedUsername(7));
    EXPECT_GE(field.height(), field.property("contentHeight").toDouble());
    press(Qt::Key_Down, {});
    press(Qt::Key_Up, {});
    press(Qt::Key_Return, {});
    EXPECT_FALSE(app.showPalette());
    EXPECT_EQ(app.person(), generatedUsername(7));

    press(Qt::Key_K);
    press(Qt::Key_Escape, {});
    EXPECT_FALSE(app.showPalette());
}

TEST_F(ShellHistoryTest, TheSnapshotManagerRemovesASnapshotOnceConfirmed)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    const QUuid newest = services().store.insights()->latest()->id;
    press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(shell->appModel().showManager());
    QTest::qWait(300);
    shoot(u"main-snapshots"_s);

    click(item(("remove-" + newest.toString(QUuid::WithoutBraces)).toLatin1().constData()));
    QTest::qWait(300);
    click(item("confirm"));
    settle(clock, services().store);
    EXPECT_EQ(services().store.snapshots().size(), 2);
    EXPECT_FALSE(std::ranges::any_of(services().store.snapshots(),
                                     [&](const IGSnapshot& snapshot) { return snapshot.id == newest; }));

    // The confirmation's overlay takes clicks until it has faded out.
    QTest::qWait(300);
    click(item("closeManager"));
    EXPECT_TRUE(waitUntil([this] { return !shell->appModel().showManager(); }));

    // Return closes it too.
    press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(shell->appModel().showManager());
    QTest::qWait(300);
    press(Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(waitUntil([this] { return !shell->appModel().showManager(); }));
}

TEST_F(ShellHistoryTest, SearchSortAndExportAListWithMouseAndKeys)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    const QQuickItem& dashboard = item("dashboard");
    const auto count = [&] { return dashboard.property("count").toInt(); };
    const auto allStartWith = [](const QStringList& names, const QString& start) {
        return !names.isEmpty()
               && std::ranges::all_of(names, [&](const QString& name) { return name.startsWith(start); });
    };
    // An entry of a menu that has opened all the way, where a click reaches it.
    const auto entry = [&](const QString& text) -> QQuickItem* {
        const QList<QQuickItem*> found = shown([&](QQuickItem& item) {
            const auto* menu = item.property("menu").value<QObject*>();
            return item.inherits("QQuickMenuItem") && item.property("text").toString() == text && menu
                   && menu->property("opened").toBool();
        });
        return found.size() == 1 ? found.first() : nullptr;
    };
    const auto menuShows = [&] {
        return !shown([](QQuickItem& item) { return item.inherits("QQuickMenuItem"); }).isEmpty();
    };

    press(Qt::Key_F);
    ASSERT_EQ(shell->appModel().tab(), IGTab::followers);
    drawn();
    ASSERT_TRUE(waitUntil([&] { return !rowsShown().isEmpty(); })) << "the followers show";
    const int everyone = count();

    // Ten of the followers have a number from 10 to 19.
    type(u"user_000001"_s);
    drawn();
    ASSERT_TRUE(waitUntil([&] { return count() < everyone && allStartWith(rowsShown(), u"user_000001"_s); }))
        << rowsShown().join(u' ').toStdString();
    const QStringList found = rowsShown();

    // Those who followed last come first.
    EXPECT_TRUE(std::ranges::is_sorted(found)) << found.join(u' ').toStdString();

    // A key taken back widens the list, and typed again narrows it to the same rows: the rows that keep their
    // places show whom they show now.
    press(Qt::Key_Backspace, Qt::NoModifier);
    drawn();
    ASSERT_TRUE(waitUntil([&] { return count() > int(found.size()) && allStartWith(rowsShown(), u"user_00000"_s); }))
        << rowsShown().join(u' ').toStdString();
    const QStringList widened = rowsShown();
    EXPECT_TRUE(std::ranges::is_sorted(widened)) << widened.join(u' ').toStdString();
    EXPECT_NE(widened.mid(0, found.size()), found);
    type(u"1"_s);
    drawn();
    EXPECT_TRUE(waitUntil([&] { return rowsShown() == found; })) << rowsShown().join(u' ').toStdString();

    click(item("listMenu"));
    ASSERT_TRUE(waitUntil([&] { return entry(u"Most recent"_s) != nullptr; })) << "the menu opens";
    click(*entry(u"Most recent"_s));
    drawn();
    ASSERT_TRUE(waitUntil([&] {
        const QStringList sorted = rowsShown();
        return sorted.size() == found.size() && std::ranges::is_sorted(sorted, std::greater<>());
    })) << rowsShown().join(u' ').toStdString();
    EXPECT_EQ(item("listMenu").property("text").toString(), u"Most recent");
    ASSERT_TRUE(waitUntil([&] { return !menuShows(); })) << "the menu closes";
    // The menu is made at its first opening and kept: opened again, it is the same one, with the choice made in it.
    const auto menusOf = [this] { return item("listMenu").findChildren<QObject*>(Qt::FindDirectChildrenOnly); };
    const qsizetype childrenOnce = menusOf().size();
    click(item("listMenu"));
    ASSERT_TRUE(waitUntil([&] { return entry(u"Most recent"_s) != nullptr; })) << "the menu opens again";
    EXPECT_TRUE(entry(u"Most recent"_s)->property("checked").toBool());
    EXPECT_EQ(menusOf().size(), childrenOnce);
    press(Qt::Key_Escape, {});
    ASSERT_TRUE(waitUntil([&] { return !menuShows(); })) << "the menu closes";

    // The whole list goes to the file that the user picks.
    const QString target = home.filePath(u"chosen.csv"_s);
    desktop.choice = {target};
    click(item("exportMenu"));
    ASSERT_TRUE(waitUntil([&] { return entry(u"Followers…"_s) != nullptr; })) << "the export menu opens";
    click(*entry(u"Followers…"_s));
    EXPECT_EQ(desktop.suggestedName, u"followers.csv");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(target); })) << "the file is written";
    const QList<QByteArray> lines = readFile(target).split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith("\xEF\xBB\xBFusername,"));
    EXPECT_EQ(lines.size(), services().store.insights()->latest()->followers.size() + 2)
        << "a header, a line for each follower and the final line feed";
}

TEST_F(ShellHistoryTest, TheSnapshotManagerRedatesASnapshotKeepingItsTimeOfDay)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    const IGSnapshot oldest = services().store.snapshots().front();
    const QDateTime before = toDateTime(oldest.date).toLocalTime();
    press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::qWait(300);
    click(item(("date-" + oldest.id.toString(QUuid::WithoutBraces)).toLatin1().constData()));
    QTest::qWait(300);
    shoot(u"main-snapshot-date"_s);

    const int day = before.date().day() == 1 ? 2 : 1;
    click(showing(QString::number(day)));
    settle(clock, services().store);
    const auto redated = std::ranges::find(services().store.snapshots(), oldest.id, &IGSnapshot::id);
    ASSERT_NE(redated, services().store.snapshots().end());
    const QDateTime after = toDateTime(redated->date).toLocalTime();
    EXPECT_EQ(after.date(), QDate(before.date().year(), before.date().month(), day));
    EXPECT_EQ(after.time(), before.time());
    EXPECT_EQ(redated->followers, oldest.followers) << "only the date changes";
}

} // namespace

TEST_F(ShellHistoryTest, APersonOpensInASheetThatEscapeCloses)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    AppModel& app = shell->appModel();
    for (const QSize size : {QSize(1000, 680), QSize(1280, 840)}) {
        window().resize(size);
        app.setPerson(generatedUsername(3));
        QTest::qWait(50);
        EXPECT_TRUE(item("person-close").isVisible());
        shoot(u"main-person-%1x%2"_s.arg(size.width()).arg(size.height()));

        // Another name replaces the content of the open sheet.
        app.setPerson(generatedUsername(4));
        QTest::qWait(20);
        press(Qt::Key_Escape, {});
        QTest::qWait(20);
        EXPECT_EQ(app.person(), u"") << "closing clears the person";
    }
}

TEST_F(ShellHistoryTest, TheSheetOpensForTheNextPersonAtTheTopWithNothingHoldingTheKeys)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    AppModel& app = shell->appModel();
    const auto opened = [this] {
        return !shown([](QQuickItem& item) { return item.objectName() == u"person-close"; }).isEmpty();
    };
    app.setPerson(generatedUsername(3));
    ASSERT_TRUE(waitUntil(opened));
    item("person-column").setProperty("contentY", 240);
    item("note-field").forceActiveFocus();
    ASSERT_TRUE(item("note-field").hasActiveFocus());
    press(Qt::Key_Escape, {});
    ASSERT_TRUE(waitUntil([&] { return !opened(); }));
    EXPECT_EQ(app.person(), u"");

    app.setPerson(generatedUsername(4));
    ASSERT_TRUE(waitUntil(opened));
    EXPECT_EQ(item("person-column").property("contentY").toDouble(), 0);
    EXPECT_FALSE(item("note-field").hasActiveFocus());
    EXPECT_EQ(item("person-handle").property("text").toString(), u"@"_s + generatedUsername(4));
    const QList<QQuickItem*> previews = shown([](QQuickItem& item) { return item.objectName() == u"person-preview"; });
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.front()->property("username").toString(), generatedUsername(4)) << "a page of its own";

    // The kept sheet empties while hidden and fills again as it shows, for people with and without a history.
    QSet<int> itemsShown;
    for (int n = 0; n < 40; ++n) {
        press(Qt::Key_Escape, {});
        ASSERT_TRUE(waitUntil([&] { return !opened(); }));
        app.setPerson(generatedUsername(n * 7 % 320));
        ASSERT_TRUE(waitUntil(opened));
        QTest::qWait(10);
        itemsShown.insert(int(shown([](QQuickItem&) { return true; }).size()));
    }
    EXPECT_GT(itemsShown.size(), 1) << "people whose sheets differ in their rows";
}

TEST_F(ShellHistoryTest, TheWebSessionStartsWhileTheWindowIsIdleAndTheFirstPersonGetsItsPageAtOnce)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    ASSERT_TRUE(waitUntil([&] { return services().web.profile().isStarted(); }))
        << "made ahead, before any person was asked for";

    shell->appModel().setPerson(generatedUsername(3));
    const auto page = [this]() -> QQuickItem* {
        const QList<QQuickItem*> previews =
            shown([](QQuickItem& item) { return item.objectName() == u"person-preview"; });
        const auto* model = previews.isEmpty() ? nullptr : previews.front()->property("model").value<QObject*>();
        return model ? model->property("host").value<QQuickItem*>() : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return page() && !page()->childItems().isEmpty(); })) << "the page is in its host";
    EXPECT_EQ(page()->childItems().front()->property("url").toUrl().path(), u"/"_s + generatedUsername(3) + u"/"_s);
}

TEST_F(ShellHistoryTest, TheNextPersonsRowsTakeThePlacesOfTheLastOnesInTheirOrder)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    AppModel& app = shell->appModel();
    const auto sheetModel = [this]() -> const IGPersonSheetModel* {
        for (QObject* object : window().findChildren<QObject*>()) {
            if (auto* model = object->property("model").value<IGPersonSheetModel*>())
                return model;
        }
        return nullptr;
    };
    const auto opened = [this] {
        return !shown([](QQuickItem& item) { return item.objectName() == u"person-close"; }).isEmpty();
    };
    const auto shownTexts = [this](const QString& prefix, const char* property) {
        QStringList texts;
        for (QQuickItem* item : shown([&](QQuickItem& item) { return item.objectName().startsWith(prefix); }))
            texts.append(item->property(property).toString());
        return texts;
    };
    // People with more and with fewer changes and details than the one before them.
    QSet<qsizetype> periodCounts;
    const IGChange& change = *services().store.insights()->latestChange();
    ASSERT_FALSE(change.lostFollowers.isEmpty());
    ASSERT_FALSE(change.gainedFollowers.isEmpty());
    for (const QString& username :
         {generatedUsername(3), change.lostFollowers.front(), generatedUsername(150), change.gainedFollowers.front(),
          change.lostFollowers.front(), generatedUsername(77)}) {
        app.setPerson(username);
        ASSERT_TRUE(waitUntil(opened));
        const IGPersonSheetModel* model = sheetModel();
        ASSERT_NE(model, nullptr);
        QStringList titles, symbols;
        for (const IGPersonPeriod& period : model->history())
            titles.append(period.title);
        for (const IGPersonFact& fact : model->details())
            symbols.append(u"detail-"_s + fact.symbol);
        periodCounts.insert(titles.size());
        EXPECT_EQ(shownTexts(u"period-title"_s, "text"), titles) << username;
        EXPECT_EQ(shownTexts(u"detail-"_s, "objectName"), symbols) << username;
        EXPECT_EQ(item("person-handle").property("text").toString(), u"@"_s + username);
        press(Qt::Key_Escape, {});
        ASSERT_TRUE(waitUntil([&] { return !opened(); }));
    }
    EXPECT_GT(periodCounts.size(), 1) << "people whose sheets differ in their rows";
}

TEST_F(ShellHistoryTest, SpaceOverARowPeeksAndEscClosesOnlyTheTopmostLayer)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    AppModel& app = shell->appModel();
    IGPeek& peek = *shell->engine().singletonInstance<IGPeek*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGPeek"));
    const auto showsItem = [this](const QString& name) {
        return !shown([&](QQuickItem& item) { return item.objectName() == name; }).isEmpty();
    };
    // Fully open: neither coming nor going.
    const auto sheetIsOpen = [this] {
        for (QObject* object : window().findChildren<QObject*>()) {
            // The window's sheet is of a type derived from it.
            for (const QMetaObject* type = object->metaObject(); type; type = type->superClass()) {
                if (QByteArray(type->className()).startsWith("IGPersonSheet"))
                    return object->property("opened").toBool();
            }
        }
        return false;
    };
    const auto rowsOnPage = [this] {
        return shown([](QQuickItem& item) { return item.objectName().startsWith(u"account-"_s); });
    };
    app.go(int(IGTab::followers));
    ASSERT_TRUE(waitUntil([&] { return !rowsOnPage().isEmpty(); }));
    QQuickItem& row = *rowsOnPage().first();
    const QString username = row.objectName().mid(8);
    const QPoint middle = row.mapToScene(QPointF(row.width() / 3, row.height() / 2)).toPoint();
    QTest::mouseMove(&window(), middle - QPoint(4, 0));
    QTest::mouseMove(&window(), middle);
    ASSERT_TRUE(waitUntil([&] { return peek.hovered() == username; }));

    press(Qt::Key_Space, {});
    EXPECT_EQ(peek.shown(), username);
    EXPECT_TRUE(waitUntil([&] { return showsItem(u"peek-card"_s); }));
    shoot(u"main-peek"_s);
    press(Qt::Key_Escape, {});
    EXPECT_EQ(peek.shown(), u"");
    EXPECT_EQ(app.person(), u"") << "Esc closed the card alone";

    // From the card to the sheet, and a card over the sheet: Esc closes the card first, then the sheet.
    // The card covers the row while it fades, and the row takes the pointer back once the card has gone.
    ASSERT_TRUE(waitUntil([&] { return !showsItem(u"peek-card"_s) && peek.hovered() == username; }));
    press(Qt::Key_Space, {});
    EXPECT_EQ(peek.shown(), username);
    ASSERT_TRUE(waitUntil([&] { return showsItem(u"peek-open-sheet"_s); }));
    click(showing(u"Open sheet"_s));
    EXPECT_EQ(peek.shown(), u"");
    EXPECT_EQ(app.person(), username);
    ASSERT_TRUE(waitUntil(sheetIsOpen));
    peek.show(username);
    ASSERT_TRUE(waitUntil([&] { return showsItem(u"peek-card"_s); }));
    press(Qt::Key_Escape, {});
    EXPECT_EQ(peek.shown(), u"");
    EXPECT_EQ(app.person(), username);
    EXPECT_TRUE(sheetIsOpen()) << "Esc closed the card over the sheet alone";
    press(Qt::Key_Escape, {});
    // The sheet lets go of the person once it has faded out.
    EXPECT_TRUE(waitUntil([&] { return app.person().isEmpty(); }));
}

/// Every engine with something to say, so that the bar shows all six segments; the download stopped after one account.
struct ShellEnginesTest : ShellTest {
    ShellEnginesTest()
        : ShellTest(generateHistory({.snapshots = 2, .followers = 40, .following = 20}), [this] {
            IGSyncCheckpoint saved{.startedAt = clock.now(),
                                   .updatedAt = clock.now(),
                                   .uid = u"1000"_s,
                                   .phase = u"followers"_s,
                                   .page = 1};
            saved.options.scope = IGImportScope::both;
            saved.followers.putPage({IGSyncCheckpoint::Accounts::entry(u"ana"_s, {.username = u"ana"_s})});
            ASSERT_TRUE(IGMCPDisk::write(saved, paths.file(u"sync-progress-both.json"_s)));
        })
    {
        services().actions.pause();
        services().actions.enqueue({u"ana"_s}, IGActionKind::unfollow);
    }

    /// The text items that show inside `root`, top to bottom.
    static QList<QQuickItem*> texts(QQuickItem* root)
    {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                found.append(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(root);
        std::ranges::stable_sort(found, {}, [](QQuickItem* item) { return item->mapToScene({0, 0}).y(); });
        return found;
    }
};

TEST_F(ShellEnginesTest, EachSegmentOpensItsWholePanelAboveTheBar)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    struct Case {
        const char* segment;
        QString title;
    };
    const QList<Case> cases{
        {"segment-sync", u"Sync"_s},
        {"segment-photos", u"Profile photos"_s},
        {"segment-counts", u"Account followers"_s},
        {"segment-lookup", u"Blocks and gone accounts"_s},
        {"segment-watch", u"Your numbers"_s},
        {"segment-queue", u"Action queue"_s},
    };
    for (const QSize size : {QSize(1280, 840), window().minimumSize()}) {
        window().resize(size);
        QTest::qWait(50);
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.segment) + " at " + std::to_string(size.height()));
            QQuickItem& segment = item(test.segment);
            click(segment);
            auto* popover = segment.findChild<QObject*>(u"segmentPopover"_s);
            ASSERT_TRUE(popover);
            ASSERT_TRUE(QTest::qWaitFor([&] { return popover->property("opened").toBool(); }, patience));
            auto* scroller = popover->property("contentItem").value<QQuickItem*>();
            ASSERT_TRUE(scroller);
            QTest::qWait(200);
            shoot(u"status-panel-"_s + QString::fromLatin1(test.segment).section(u'-', 1) + u'-'
                  + QString::number(size.height()));

            const QRectF shown = scroller->mapRectToScene({0, 0, scroller->width(), scroller->height()});
            const double content = scroller->property("contentHeight").toDouble();
            EXPECT_GE(shown.top(), 0) << "the panel stays inside the window";
            EXPECT_LE(shown.bottom(), segment.mapToScene({0, 0}).y()) << "above the bar";
            if (scroller->property("interactive").toBool())
                EXPECT_LT(scroller->height(), content) << "only what does not fit scrolls";
            else
                EXPECT_DOUBLE_EQ(scroller->height(), content) << "the popover is as tall as its panel";

            const QList<QQuickItem*> lines = texts(scroller);
            ASSERT_FALSE(lines.isEmpty()) << "the panel shows text";
            QQuickItem* first = lines.first();
            EXPECT_EQ(first->property("text").toString(), test.title);
            const QRectF line = first->mapRectToScene({0, 0, first->width(), first->height()});
            EXPECT_GT(line.height(), 0);
            EXPECT_TRUE(shown.contains(line)) << "the first line shows whole";

            QTest::keyClick(&window(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !popover->property("visible").toBool(); }, patience));
        }
    }
}

TEST_F(ShellEnginesTest, TheSyncPanelOpensAgainInTheLanguageChosenWhileItWasClosed)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    QQuickItem& segment = item("segment-sync");
    auto* popover = segment.findChild<QObject*>(u"segmentPopover"_s);
    ASSERT_TRUE(popover);
    const auto savedTitles = [&] {
        QStringList titles;
        if (auto* scroller = popover->property("contentItem").value<QQuickItem*>()) {
            for (QQuickItem* line : texts(scroller)) {
                const QString text = line->property("text").toString();
                if (text == u"Saved progress" || text == u"Progresso salvo")
                    titles.append(text);
            }
        }
        return titles;
    };
    const auto open = [&] {
        click(segment);
        ASSERT_TRUE(QTest::qWaitFor([&] { return popover->property("opened").toBool(); }, patience));
    };
    const auto close = [&] {
        QTest::keyClick(&window(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popover->property("visible").toBool(); }, patience));
    };
    open();
    EXPECT_EQ(savedTitles(), QStringList{u"Saved progress"_s});
    close();

    services().localization.setLanguage(IGLanguage::pt);
    QStringList drawnTitles;
    const QMetaObject::Connection frames =
        QObject::connect(&window(), &QQuickWindow::afterAnimating, [&] { drawnTitles += savedTitles(); });
    open();
    QObject::disconnect(frames);
    EXPECT_FALSE(drawnTitles.isEmpty());
    EXPECT_THAT(drawnTitles, testing::Each(testing::Eq(u"Progresso salvo"))) << "no frame shows the language before";
    EXPECT_EQ(savedTitles(), QStringList{u"Progresso salvo"_s});
    close();
}

TEST_F(ShellHistoryTest, AnExpandedHighlightListStaysExpandedThroughALanguageSwitch)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    shell->appModel().go(int(IGTab::insights));
    const auto typeOf = [](const QQuickItem& item) { return QByteArrayView(item.metaObject()->className()); };
    const auto rowsIn = [&](QQuickItem& card) {
        const QList<QQuickItem*> rows =
            shown([&](QQuickItem& row) { return typeOf(row).startsWith("IGMiniRow") && card.isAncestorOf(&row); });
        return rows.size();
    };
    // The first card that offers more rows than it shows.
    const QRegularExpression seeMore(uR"(^See (\d+) more$)"_s);
    QList<QQuickItem*> offers;
    // The page builds over a few frames.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            offers = shown([&](QQuickItem& item) {
                return item.inherits("QQuickAbstractButton")
                       && seeMore.match(item.property("text").toString()).hasMatch();
            });
            return !offers.isEmpty();
        },
        patience))
        << "the history has a list longer than six";
    QQuickItem* button = offers.first();
    const int more = seeMore.match(button->property("text").toString()).captured(1).toInt();
    QQuickItem* card = button;
    while (card && !typeOf(*card).startsWith("IGHighlightList"))
        card = card->parentItem();
    ASSERT_TRUE(card);
    // The list's symbol finds the card again whatever the language.
    const QString icon = card->property("list").value<IGRankedList>().icon;
    const auto cardOf = [&]() -> QQuickItem* {
        const QList<QQuickItem*> cards = shown([&](QQuickItem& item) {
            return typeOf(item).startsWith("IGHighlightList")
                   && item.property("list").value<IGRankedList>().icon == icon;
        });
        return cards.size() == 1 ? cards.first() : nullptr;
    };
    ASSERT_EQ(cardOf(), card);

    // Brings the button into the window, where a click can reach it, and waits until the page has settled its
    // columns: a loaded machine draws the page over many frames, and each may move the button.
    QQuickItem& list = item("dashboard");
    QPointF last(-1, -1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QPointF at = button->mapToScene({0, 0});
            const bool inside = at.y() > 200 && at.y() < 600;
            if (!inside)
                list.setProperty("contentY", list.property("contentY").toDouble() + at.y() - 300);
            const bool settled = inside && at == last;
            last = button->mapToScene({0, 0});
            QTest::qWait(150);
            return settled;
        },
        20'000));
    // Rows come into view over a few frames.
    const auto showsRows = [&](QQuickItem& card, int count) {
        return QTest::qWaitFor([&] { return rowsIn(card) == count; }, patience);
    };
    EXPECT_TRUE(showsRows(*card, 6));
    click(*button);
    ASSERT_TRUE(showsRows(*card, 6 + more));

    services().localization.setLanguage(IGLanguage::pt);
    QTest::qWait(100);
    QQuickItem* after = cardOf();
    ASSERT_TRUE(after);
    EXPECT_TRUE(showsRows(*after, 6 + more)) << "the list is still expanded";
    shoot(u"insights-expanded-pt"_s);
    const QList<QQuickItem*> less = shown([&](QQuickItem& item) {
        return item.inherits("QQuickAbstractButton") && item.property("text").toString() == u"Mostrar menos"
               && after->isAncestorOf(&item);
    });
    EXPECT_EQ(less.size(), 1) << "its button offers fewer rows, in the new language";
}

/// Makes what the window makes over frames in the smallest steps, and after each step looks at the window as a frame
/// drawn then would show it: a busy machine may draw a frame between any two of them.
class StepByStep : public QQmlIncubationController {
public:
    explicit StepByStep(std::function<void()> look)
        : m_look(std::move(look))
    {
        m_steps.setInterval(0);
        // A few steps to an event, so that the frames in between do not make the test slow.
        QObject::connect(&m_steps, &QTimer::timeout, [this] {
            for (int step = 0; step < 20 && incubatingObjectCount() > 0; ++step) {
                incubateFor(0);
                m_look();
            }
            if (incubatingObjectCount() == 0)
                m_steps.stop();
        });
    }

protected:
    void incubatingObjectCountChanged(int count) override
    {
        if (count > 0)
            m_steps.start();
    }

private:
    std::function<void()> m_look;
    QTimer m_steps;
};

/// Thirty followers who came on one day and left on the next, named in the lists against the order of their names,
/// beside two who stay.
struct ShellEqualStaysTest : ShellTest {
    ShellEqualStaysTest()
        : ShellTest(history())
    {
    }

    static std::string leavers()
    {
        std::string words;
        for (int number = 30; number-- > 0;)
            words += generatedUsername(number).toStdString() + " ";
        return words;
    }

    static QList<IGSnapshot> history()
    {
        return {snapshotOf(march(6), "ana bob"), snapshotOf(march(7), "ana bob " + leavers()),
                snapshotOf(march(8), "ana bob")};
    }
};

TEST_F(ShellEqualStaysTest, EqualStaysInFollowedAndLeftKeepTheirOrderWhenASnapshotArrives)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), patience));
    const auto typeOf = [](const QQuickItem& item) { return QByteArrayView(item.metaObject()->className()); };
    // No row shows without its account, whenever a frame comes while the page is made.
    int steps = 0;
    QList<int> unnamedAt;
    StepByStep stepByStep([&] {
        ++steps;
        if (!shown([&](QQuickItem& row) {
                 return typeOf(row).startsWith("IGMiniRow") && row.property("username").toString().isEmpty();
             }).isEmpty())
            unnamedAt.append(steps);
    });
    shell->engine().setIncubationController(&stepByStep);
    const auto asBefore =
        qScopeGuard([&] { shell->engine().setIncubationController(window().incubationController()); });
    click(item(QByteArray("page-" + QByteArray::number(int(IGTab::insights))).constData()));
    ASSERT_EQ(shell->appModel().tab(), IGTab::insights);

    const auto card = [&]() -> QQuickItem* {
        const QList<QQuickItem*> cards = shown([&](QQuickItem& item) {
            return typeOf(item).startsWith("IGHighlightList")
                   && item.property("list").value<IGRankedList>().icon == u"arrow.uturn.left.circle.fill";
        });
        return cards.size() == 1 ? cards.first() : nullptr;
    };
    // The usernames of the card's rows, top to bottom, as they show.
    const auto order = [&] {
        QQuickItem* const list = card();
        if (!list)
            return QStringList();
        QList<QQuickItem*> rows =
            shown([&](QQuickItem& row) { return typeOf(row).startsWith("IGMiniRow") && list->isAncestorOf(&row); });
        std::ranges::sort(rows, {}, [](const QQuickItem* row) { return row->mapToScene({0, 0}).y(); });
        QStringList names;
        for (const QQuickItem* row : rows)
            names.append(row->property("username").toString());
        return names;
    };
    const auto countShown = [&] { return card() ? card()->property("list").value<IGRankedList>().count : QString(); };

    QStringList byName;
    for (int number = 0; number < 30; ++number)
        byName.append(generatedUsername(number));
    // The page builds over a few frames.
    ASSERT_TRUE(QTest::qWaitFor([&] { return order().size() == 6; }, patience)) << order().join(u' ').toStdString();
    EXPECT_EQ(countShown(), u"30");
    EXPECT_EQ(order(), byName.first(6)) << "equal stays by username";
    shoot(u"insights-equal-stays"_s);

    // One of those shown comes back, and many newcomers fill the history's tables anew.
    const QString back = byName[2];
    std::string followers = "ana bob " + back.toStdString();
    for (int number = 100; number < 400; ++number)
        followers += " " + generatedUsername(number).toStdString();
    addSnapshots(clock, services().store, {snapshotOf(march(9), followers)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return countShown() == u"29"; }, patience)) << countShown().toStdString();
    byName.removeOne(back);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order() == byName.first(6); }, patience))
        << order().join(u' ').toStdString();
    EXPECT_GT(steps, 0) << "the page was made over frames";
    EXPECT_EQ(unnamedAt, QList<int>()) << "a row showed without its account at these of " << steps << " steps";
}

TEST_F(ShellEnginesTest, ASingleSavedAccountIsCountedInTheSingularInBothLanguages)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    QQuickItem& segment = item("segment-sync");
    const auto segmentText = [&] {
        const QList<QQuickItem*> lines = ShellEnginesTest::texts(&segment);
        return lines.isEmpty() ? QString() : lines.first()->property("text").toString();
    };
    const auto summaryShown = [&](const QString& summary) {
        return !shown([&](QQuickItem& item) {
                    return item.inherits("QQuickText") && item.property("text").toString().startsWith(summary);
                }).isEmpty();
    };
    struct Case {
        IGLanguage language;
        QString segment;
        QString summary;
    };
    const QList<Case> cases{
        {IGLanguage::en, u"Sync paused · 1 account saved"_s, u"1 follower and 0 following downloaded · "_s},
        {IGLanguage::pt, u"Sync pausado · 1 conta salva"_s, u"1 seguidor e 0 seguindo já baixados · "_s},
    };
    for (const Case& test : cases) {
        services().localization.setLanguage(test.language);
        QTest::qWait(50);
        EXPECT_EQ(segmentText(), test.segment);
        click(segment);
        auto* popover = segment.findChild<QObject*>(u"segmentPopover"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return popover->property("opened").toBool(); }, patience));
        EXPECT_TRUE(summaryShown(test.summary)) << test.summary.toStdString();
        QTest::keyClick(&window(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popover->property("visible").toBool(); }, patience));
    }
}

TEST_F(ShellHistoryTest, WithoutATrayTheFileMenuOpensTheTrayPanel)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), patience));
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the test's display has no tray";
    const QList<QQuickItem*> titles = shown([](QQuickItem& item) {
        return item.inherits("QQuickMenuBarItem") && item.property("text").toString() == u"&File";
    });
    ASSERT_EQ(titles.size(), 1);
    click(*titles.first());
    QTest::qWait(200);
    const QList<QQuickItem*> entries = shown([](QQuickItem& item) {
        return item.inherits("QQuickMenuItem") && item.property("text").toString() == u"Veskel";
    });
    ASSERT_EQ(entries.size(), 1) << "the File menu names the panel";
    shoot(u"main-file-menu-veskel"_s);
    click(*entries.first());

    QQuickWindow* panel = shell->trayPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel, patience));
    QTest::qWait(200);
    EXPECT_TRUE(panel->isVisible()) << "it stays open once the menu has closed";
    panel->grabWindow().save(QDir(viewShotsFolder()).filePath(u"tray-panel-from-menu.png"_s));
    const QString followers = QLocale::system().toString(qint64(services().store.insights()->currentFollowers.size()));
    const auto find = [&](const std::function<bool(QQuickItem&)>& matches) {
        std::function<QQuickItem*(QQuickItem*)> visit = [&](QQuickItem* item) -> QQuickItem* {
            if (item->isVisible() && matches(*item))
                return item;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = visit(child))
                    return found;
            }
            return nullptr;
        };
        return visit(panel->contentItem());
    };
    EXPECT_TRUE(find([&](QQuickItem& item) {
        return item.inherits("QQuickText") && item.property("text").toString() == followers;
    })) << "the panel's header counts the followers";

    // Its way back into the window closes it.
    QQuickItem* button = find([](QQuickItem& item) {
        return item.inherits("QQuickAbstractButton") && item.property("text").toString() == u"Open Quenlith";
    });
    ASSERT_TRUE(button);
    QTest::mouseClick(panel, Qt::LeftButton, {},
                      button->mapToScene({button->width() / 2, button->height() / 2}).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, patience));
}
