#include "App/Shell/Shell.h"
#include "Core/IGScroll.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Platform/Desktop/Appearance.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGPeek.h"
#include "Views/Main/IGToolbarModel.h"
#include "Views/Navigation/AppModel.h"
#include "Views/Navigation/IGTab.h"
#include "Views/Settings/IGSettingsSection.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

// Every surface of the main window, opened from its own control as a person opens it, and looked at as a person
// would at a glance: it shows inside the window at no less than its content's size, its first line is drawn where
// it can be read, and it closes and hands the keys back. One row of `surfaces()` a surface.

namespace {

struct Look {
    QSize size;
    IGLanguage language;
    bool dark;
};

std::string nameOf(const testing::TestParamInfo<Look>& info)
{
    const Look& look = info.param;
    return std::to_string(look.size.width()) + "x" + std::to_string(look.size.height()) + "_"
           + rawValue(look.language).toStdString() + (look.dark ? "_dark" : "_light");
}

class SurfacesTest;

/// How long a surface may take to come or go, in milliseconds: long enough for a machine under full load.
constexpr int patience = 10'000;

/// How a surface goes away again: by Esc, by its button, by the control that opened it, or not at all.
enum class Closing { escape, button, opener, none };

struct Surface {
    std::string name;
    /// Opens it as a person would, with whatever has to be open first.
    std::function<void(SurfacesTest&)> open;
    /// The surface's frame once it shows; null while it does not.
    std::function<QQuickItem*(SurfacesTest&)> frame;
    /// Its first line of content, in English and in Portuguese.
    QString english{};
    QString portuguese{};
    /// In place of the two: a line that depends on what was opened.
    std::function<QString(SurfacesTest&)> line = nullptr;
    Closing closing = Closing::escape;
    /// The button that closes it, for `Closing::button`, by name.
    const char* closeButton = nullptr;
    /// Closes what `open` had to open first.
    std::function<void(SurfacesTest&)> after = nullptr;
};

std::string str(const QRectF& box)
{
    return QStringLiteral("(%1, %2 %3×%4)").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).toStdString();
}

std::string str(QSize size)
{
    return std::to_string(size.width()) + "×" + std::to_string(size.height());
}

QRectF sceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

bool isDescendant(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

/// What a person sees of the item: zero when it or anything above it is hidden.
double effectiveOpacity(const QQuickItem& item)
{
    double opacity = 1;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (!at->isVisible())
            return 0;
        opacity *= at->opacity();
    }
    return opacity;
}

/// The top of the window's tree, above the content item, so that popups are in it too.
QQuickItem* topOf(QQuickWindow& window)
{
    QQuickItem* root = window.contentItem();
    while (root->parentItem())
        root = root->parentItem();
    return root;
}

/// The shown items in the order in which they are painted: children after their parent, siblings by z.
QList<QQuickItem*> paintOrder(QQuickItem* root)
{
    QList<QQuickItem*> order;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        QList<QQuickItem*> children = item->childItems();
        std::ranges::stable_sort(children, {}, [](const QQuickItem* child) { return child->z(); });
        for (QQuickItem* child : children) {
            if (child->z() < 0)
                visit(child);
        }
        order.append(item);
        for (QQuickItem* child : children) {
            if (child->z() >= 0)
                visit(child);
        }
    };
    visit(root);
    return order;
}

QString textOf(const QQuickItem& item)
{
    return item.property("text").toString();
}

bool isTextItem(const QQuickItem& item)
{
    return item.inherits("QQuickText") || item.inherits("QQuickTextEdit") || item.inherits("QQuickTextInput");
}

/// Where a text item's letters are, in the scene: its alignment places the content within its box.
QRectF inkOf(const QQuickItem& text)
{
    const double width = std::min(text.property("contentWidth").toDouble(), text.width());
    const double height = std::min(text.property("contentHeight").toDouble(), text.height());
    double x = 0;
    double y = 0;
    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    if (horizontal == Qt::AlignRight)
        x = text.width() - width;
    else if (horizontal == Qt::AlignHCenter)
        x = (text.width() - width) / 2;
    const int vertical = text.property("verticalAlignment").toInt();
    if (vertical == Qt::AlignBottom)
        y = text.height() - height;
    else if (vertical == Qt::AlignVCenter)
        y = (text.height() - height) / 2;
    return text.mapRectToScene(QRectF(x, y, width, height));
}

class SurfacesTest : public TestApp, public testing::TestWithParam<Look> {
public:
    SurfacesTest()
    {
        writeHistory(paths, generateHistory({.snapshots = 4, .followers = 500, .following = 480, .churn = 0.04}));
        settle(clock, services().store);
        const IGInsightsPtr insights = services().store.insights();
        QList<IGProfile> profiles;
        int number = 0;
        for (const IGAccount& account : insights->latest()->followers) {
            profiles.append({.username = account.username,
                             .fullName = u"Person %1"_s.arg(++number),
                             .isPrivate = number % 7 == 0,
                             .isVerified = number % 11 == 0,
                             .biography = u"Here since %1"_s.arg(2000 + number % 25),
                             .followerCount = number * 37,
                             .followingCount = number * 11,
                             .postCount = number % 90,
                             .countsAt = clock.now()});
        }
        services().directory.ingest(profiles);
        for (const IGProfile& profile : profiles)
            fullNames.insert(profile.username, *profile.fullName);
        services().actions.enqueue({generatedUsername(5), generatedUsername(6)}, IGActionKind::unfollow);
        for (const int watched : {3, 8, 21})
            services().watchlist.toggle(generatedUsername(watched));
        (void)services().watchlist.setNote(generatedUsername(3), u"Met at the conference"_s);

        services().localization.setLanguage(GetParam().language);
        services().appearance.setDark(GetParam().dark);
        shell = std::make_unique<Shell>(services());
        window().resize(GetParam().size);
        if (!QTest::qWaitForWindowActive(&window(), 3 * patience))
            throw std::runtime_error("the window did not show");
        QTest::qWait(100);
    }

    ~SurfacesTest() override
    {
        shell.reset();
        quit();
    }

    QQuickWindow& window() const { return *shell->mainWindow(); }
    AppModel& app() const { return shell->appModel(); }
    IGPeek& peek() const
    {
        return *shell->engine().singletonInstance<IGPeek*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGPeek"));
    }
    bool isPortuguese() const { return GetParam().language == IGLanguage::pt; }

    /// The first shown item of that name, in the main window or in `in`.
    QQuickItem* named(const QString& name, QQuickWindow* in = nullptr) const
    {
        for (QQuickItem* item : paintOrder(topOf(in ? *in : window()))) {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    }

    /// The first shown item whose class name starts so.
    QQuickItem* ofType(const char* type) const
    {
        for (QQuickItem* item : paintOrder(topOf(window()))) {
            if (QByteArray(item->metaObject()->className()).startsWith(type))
                return item;
        }
        return nullptr;
    }

    QQuickItem& waitFor(const QString& name, QQuickWindow* in = nullptr) const
    {
        QQuickItem* found = nullptr;
        (void)QTest::qWaitFor([&] { return (found = named(name, in)) && effectiveOpacity(*found) > 0.99; }, patience);
        if (!found)
            throw std::runtime_error("nothing shows " + name.toStdString());
        return *found;
    }

    /// The popups that show now, topmost last.
    QList<QQuickItem*> popups() const
    {
        QList<QQuickItem*> found;
        for (QQuickItem* item : paintOrder(topOf(window()))) {
            if (item->inherits("QQuickPopupItem"))
                found.append(item);
        }
        return found;
    }

    /// The topmost popup that was not there before the surface opened.
    QQuickItem* newPopup() const
    {
        const QList<QQuickItem*> now = popups();
        for (auto item = now.rbegin(); item != now.rend(); ++item) {
            if (!popupsBefore.contains(*item))
                return *item;
        }
        return nullptr;
    }

    /// Scrolls the item's list until it is in sight, as a wheel would, and clicks its middle.
    void click(QQuickItem& target, Qt::MouseButton button = Qt::LeftButton, QQuickWindow* in = nullptr)
    {
        for (QQuickItem* parent = target.parentItem(); parent; parent = parent->parentItem()) {
            if (!parent->inherits("QQuickFlickable"))
                continue;
            const QRectF box = parent->mapRectFromItem(&target, QRectF(0, 0, target.width(), target.height()));
            const double contentY = parent->property("contentY").toDouble();
            if (box.top() < 0)
                parent->setProperty("contentY", contentY + box.top());
            else if (box.bottom() > parent->height())
                parent->setProperty("contentY", contentY + box.bottom() - parent->height());
            QTest::qWait(30);
            break;
        }
        const QPointF centre = target.mapToScene({target.width() / 2, target.height() / 2});
        QTest::mouseMove(in ? in : &window(), centre.toPoint());
        QTest::mouseClick(in ? in : &window(), button, {}, centre.toPoint());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QQuickWindow* in = nullptr) const
    {
        QTest::keyClick(in ? in : &window(), key, modifiers);
    }

    /// The first row of the page's list whose name starts so.
    QQuickItem& firstRow(const QString& prefix) const
    {
        QQuickItem* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QQuickItem* item : paintOrder(topOf(window()))) {
                    if (item->objectName().startsWith(prefix) && effectiveOpacity(*item) > 0.99 && inView(*item)) {
                        found = item;
                        return true;
                    }
                }
                return false;
            },
            patience);
        if (!found)
            throw std::runtime_error("no row " + prefix.toStdString());
        return *found;
    }

    /// Whether the whole item is inside the lists and the window that hold it, where a click reaches it.
    bool inView(const QQuickItem& item) const
    {
        const QRectF box = sceneRect(item);
        if (!QRectF(0, 0, window().width(), window().height()).contains(box))
            return false;
        for (const QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
            if (parent->clip() && !sceneRect(*parent).contains(box))
                return false;
        }
        return true;
    }

    void goTo(IGTab tab)
    {
        // As a person would: wait until the sidebar holds still, and turn the wheel over it while the page's entry is
        // below its fold. Pressing where the entry was drawn a frame ago, or where the footer covers it, picks another.
        QQuickItem& entry = waitFor(u"page-%1"_s.arg(int(tab)));
        QQuickItem& list = waitFor(u"sidebarList"_s);
        bool wheeled = false;
        QRectF last;
        QElapsedTimer still;
        still.start();
        (void)QTest::qWaitFor(
            [&] {
                const QRectF now = sceneRect(entry);
                if (now != last)
                    still.restart();
                last = now;
                if (still.elapsed() < 150)
                    return false;
                for (QQuickItem* other : paintOrder(&list)) {
                    if (other != &entry && other->objectName().startsWith(u"page-"_s)
                        && sceneRect(*other).intersects(now))
                        return false; // the rows are still being laid out
                }
                if (inView(entry))
                    return true;
                const QPointF over = list.mapToScene({list.width() / 2, list.height() / 2});
                const bool below = now.top() > over.y();
                QWheelEvent wheel(over, window().mapToGlobal(over), QPoint(), QPoint(0, below ? -120 : 120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(&window(), &wheel);
                wheeled = true;
                still.restart();
                return false;
            },
            patience);
        if (!inView(entry))
            throw std::runtime_error("the sidebar never shows page " + std::to_string(int(tab)));
        // A row that comes under a pointer at rest only takes the hover once the wheel has been still a moment.
        if (wheeled)
            clock.advance(IGScroll::gesturePause);
        click(entry);
        (void)QTest::qWaitFor([&] { return app().tab() == tab; }, patience);
        if (app().tab() != tab)
            throw std::runtime_error("the sidebar's entry did not open page " + std::to_string(int(tab)));
        QTest::qWait(250);
    }

    /// Waits until the surface has come in: fully opaque and still.
    QQuickItem* settleFrame(const Surface& surface)
    {
        QPointer<QQuickItem> frame;
        QRectF last;
        int still = 0;
        (void)QTest::qWaitFor(
            [&] {
                frame = surface.frame(*this);
                if (!frame || effectiveOpacity(*frame) < 0.99) {
                    still = 0;
                    return false;
                }
                const QRectF now = sceneRect(*frame);
                still = now == last ? still + 1 : 0;
                last = now;
                return still >= 3;
            },
            patience);
        QTest::qWait(50);
        return frame;
    }

    /// What keeps `text` from being read where it is: something above it hidden, its box or an edge cutting it, or
    /// nothing of it in the window's picture (covered, or drawn in the colour of its ground). Empty when it reads.
    static QStringList faultsOf(QQuickItem& text, QQuickItem& frame, QQuickWindow& in, bool looks = true)
    {
        QStringList faults;
        if (effectiveOpacity(text) < 0.99)
            faults.append(u"is faded or hidden"_s);
        if (text.property("truncated").toBool())
            faults.append(u"is elided"_s);
        const QRectF ink = inkOf(text);
        if (ink.width() < 1 || ink.height() < 1)
            faults.append(u"has no room"_s);
        if (!QRectF(0, 0, in.width(), in.height()).contains(ink))
            faults.append(u"at %1 runs out of the window"_s.arg(QString::fromStdString(str(ink))));
        for (QQuickItem* parent = text.parentItem(); parent; parent = parent->parentItem()) {
            if (parent->clip() && !sceneRect(*parent).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink)) {
                faults.append(u"at %1 is cut by a %2 at %3"_s.arg(
                    QString::fromStdString(str(ink)), QString::fromLatin1(parent->metaObject()->className()),
                    QString::fromStdString(str(sceneRect(*parent)))));
            }
            if (parent == &frame)
                break;
        }
        if (!faults.isEmpty() || !looks)
            return faults;

        // The picture with the text and without it: where nothing changes, nobody sees it.
        const QImage with = in.grabWindow();
        const double opacity = text.opacity();
        text.setOpacity(0);
        const QImage without = in.grabWindow();
        text.setOpacity(opacity);
        const QRect pixels = ink.toAlignedRect().intersected(with.rect());
        int seen = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor a = with.pixelColor(x, y);
                const QColor b = without.pixelColor(x, y);
                const int change = std::max(
                    {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
                seen += change > 48 ? 1 : 0;
            }
        }
        if (seen < 8)
            faults.append(u"is not seen: covered, or in the colour of its ground"_s);
        return faults;
    }

    /// Whether the frame, or a list in it, scrolls over content taller than it.
    static bool scrolls(QQuickItem& frame)
    {
        for (QQuickItem* item : paintOrder(&frame)) {
            if (item->inherits("QQuickFlickable") && item->property("interactive").toBool()
                && item->property("contentHeight").toDouble() > item->height() + 0.5)
                return true;
        }
        return false;
    }

    void check(const Surface& surface)
    {
        SCOPED_TRACE(surface.name);
        QQuickWindow* const focusWindow = &window();
        // Where the focus was before the surface took it: the steps that open it (a page shown, a button pressed) may
        // move it first, and that is where it belongs back. A menu or other popup that took it meanwhile is not.
        const auto inPopup = [](const QQuickItem* item) {
            for (; item; item = item->parentItem()) {
                if (item->inherits("QQuickOverlay"))
                    return true;
            }
            return false;
        };
        QList<QPointer<QQuickItem>> focusPath{window().activeFocusItem()};
        const QMetaObject::Connection followFocus =
            QObject::connect(&window(), &QQuickWindow::activeFocusItemChanged, &window(), [&] {
                if (QQuickItem* now = window().activeFocusItem(); now && !inPopup(now))
                    focusPath.append(now);
            });
        popupsBefore = popups();

        surface.open(*this);
        QQuickItem* frame = settleFrame(surface);
        QObject::disconnect(followFocus);
        QPointer<QQuickItem> focusBefore = focusPath.first();
        for (const QPointer<QQuickItem>& focused : focusPath) {
            if (focused && !(frame && (focused == frame || frame->isAncestorOf(focused))))
                focusBefore = focused;
        }
        ASSERT_TRUE(frame) << surface.name << " did not open";
        QQuickWindow& in = *frame->window();

        // On screen, and inside the main window unless it is a window of its own.
        const QRectF box = sceneRect(*frame);
        if (&in == &window()) {
            EXPECT_TRUE(QRectF(0, 0, in.width(), in.height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                << surface.name << " at " << str(box) << " runs out of the " << str(in.size()) << " window";
        } else {
            EXPECT_TRUE(in.screen()->availableGeometry().contains(in.geometry()))
                << surface.name << " at " << str(in.geometry()) << " runs off the screen";
        }
        EXPECT_TRUE(frame->width() + 0.5 >= frame->implicitWidth())
            << surface.name << " is " << frame->width() << " wide for content " << frame->implicitWidth() << " wide";
        EXPECT_TRUE(frame->height() + 0.5 >= frame->implicitHeight() || scrolls(*frame))
            << surface.name << " is " << frame->height() << " high for content " << frame->implicitHeight()
            << " high, and does not scroll";

        // Its first line.
        const QString line = surface.line ? surface.line(*this) : isPortuguese() ? surface.portuguese : surface.english;
        EXPECT_FALSE(line.isEmpty()) << surface.name << " has no line to look for";
        // Of the texts that say it, one must read.
        const auto candidates = [&] {
            QList<QQuickItem*> found;
            for (QQuickItem* item : paintOrder(frame)) {
                if (isTextItem(*item) && textOf(*item) == line && effectiveOpacity(*item) > 0.99)
                    found.append(item);
            }
            return found;
        };
        // A page may take a moment to build, and a panel to grow: wait, up to a bound, for a text that reads.
        QStringList faults;
        bool reads = false;
        const auto look = [&] {
            faults.clear();
            for (QQuickItem* text : candidates()) {
                const QStringList those = faultsOf(*text, *frame, in);
                if (those.isEmpty())
                    return (reads = true);
                if (faults.isEmpty())
                    faults = those;
            }
            return false;
        };
        (void)QTest::qWaitFor(look, patience);
        shoot(surface.name, &in);
        if (!reads && !faults.isEmpty()) {
            ADD_FAILURE() << surface.name << ": \"" << line.toStdString() << "\" "
                          << faults.join(u"; "_s).toStdString();
        } else if (!reads) {
            QStringList shown;
            for (QQuickItem* item : paintOrder(frame)) {
                if (isTextItem(*item) && !textOf(*item).isEmpty() && faultsOf(*item, *frame, in, false).isEmpty())
                    shown.append(textOf(*item));
                if (shown.size() == 12)
                    break;
            }
            ADD_FAILURE() << surface.name << " shows no \"" << line.toStdString() << "\"; it shows: \""
                          << shown.join(u"\", \""_s).toStdString() << "\"";
        }

        // Away again, and the keys go back to where they were or to what opened it.
        if (surface.closing != Closing::none) {
            const QPointer<QQuickItem> opener = focusBefore;
            const QPointer<QQuickItem> gone = frame;
            // The person has been working in a window of its own, which a click there makes active on a desktop.
            if (&in != focusWindow && QGuiApplication::focusWindow() != &in) {
                in.requestActivate();
                (void)QTest::qWaitForWindowActive(&in, patience);
            }
            if (surface.closing == Closing::escape)
                press(Qt::Key_Escape, {}, &in);
            else if (surface.closing == Closing::opener)
                click(*lastOpener, Qt::LeftButton, &in);
            else
                click(waitFor(QString::fromLatin1(surface.closeButton), &in), Qt::LeftButton, &in);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return !gone || !gone->window() || !gone->window()->isVisible() || effectiveOpacity(*gone) == 0;
                },
                patience))
                << surface.name << " did not close";
            QTest::qWait(50);
            if (surface.after)
                surface.after(*this);
            QTest::qWait(50);
            if (&in != focusWindow) {
                // A window of its own hands the keys to whatever the desktop picks next, which the test cannot
                // foresee; it must not keep them while hidden. The display tells of the change in its own time.
                EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != &in; }, patience))
                    << surface.name << " kept the keys while hidden";
                reset();
                return;
            }
            EXPECT_EQ(QGuiApplication::focusWindow(), focusWindow) << surface.name << " kept the keys in its window";
            QQuickItem* focused = window().activeFocusItem();
            EXPECT_TRUE(focused
                        && (focused == focusBefore || focused == lastOpener
                            || (focusBefore && isDescendant(focusBefore, focused))))
                << surface.name << " left the focus on " << (focused ? focused->metaObject()->className() : "nothing")
                << " \"" << (focused ? focused->objectName().toStdString() : "") << "\", not on "
                << (focusBefore ? focusBefore->metaObject()->className() : "nothing");
        } else if (surface.after) {
            surface.after(*this);
        }
        reset();
    }

    /// Clicks the shown button, or else the shown text, that says `text`.
    void clickText(const QString& text, QQuickWindow* in = nullptr)
    {
        QQuickItem* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                found = nullptr;
                for (QQuickItem* item : paintOrder(topOf(in ? *in : window()))) {
                    if (textOf(*item) != text || effectiveOpacity(*item) < 0.99)
                        continue;
                    if (item->inherits("QQuickAbstractButton"))
                        return (found = item);
                    if (!found && isTextItem(*item))
                        found = item;
                }
                return found;
            },
            patience);
        if (!found)
            throw std::runtime_error("nothing says " + text.toStdString());
        click(*found, Qt::LeftButton, in);
    }

    /// Waits for what `frame` finds to have come in, and returns it.
    QQuickItem* settleOn(const std::function<QQuickItem*(SurfacesTest&)>& frame)
    {
        return settleFrame(Surface{.name = "", .open = nullptr, .frame = frame});
    }

    /// Closes whatever a failed row left open, so that the next row starts on the bare window.
    void reset()
    {
        for (QQuickItem* item : popups()) {
            if (QObject* popup = item->parent(); popup && popup->inherits("QQuickPopup"))
                QMetaObject::invokeMethod(popup, "close");
        }
        peek().closeAll();
        app().setShowPalette(false);
        app().setShowManager(false);
        app().setPerson({});
        if (app().isImportPresented())
            app().closeImport();
        (void)QTest::qWaitFor([&] { return popups().isEmpty(); }, patience);
        lastOpener = nullptr;
    }

    /// Leaves a picture of the window that shows the surface among the view shots, for a person to look at.
    void shoot(const std::string& name, QQuickWindow* in = nullptr) const
    {
        const Look& look = GetParam();
        const QString file = u"surface-%1-%2x%3-%4-%5.png"_s.arg(QString::fromStdString(name))
                                 .arg(look.size.width())
                                 .arg(look.size.height())
                                 .arg(rawValue(look.language))
                                 .arg(look.dark ? u"dark" : u"light");
        (in ? *in : window()).grabWindow().save(QDir(viewShotsFolder()).filePath(file));
    }

    std::unique_ptr<Shell> shell;
    /// The full name of each follower, by username.
    QHash<QString, QString> fullNames;
    /// The account that the surface shows, once it is open.
    QString subject;
    QList<QQuickItem*> popupsBefore;
    /// The control that opened the surface, which may keep the focus once it closes.
    QPointer<QQuickItem> lastOpener;
};

/// Opens a menu or a panel by a click on the control of that name, which may keep the focus afterwards.
std::function<void(SurfacesTest&)> clicking(const char* name, std::optional<IGTab> on = {})
{
    return [name, on](SurfacesTest& test) {
        if (on)
            test.goTo(*on);
        QQuickItem& control = test.waitFor(QString::fromLatin1(name));
        test.lastOpener = &control;
        test.click(control);
    };
}

std::function<void(SurfacesTest&)> pressing(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return [key, modifiers](SurfacesTest& test) { test.press(key, modifiers); };
}

/// Opens a menu of the menu bar by its title, then, if given, picks one of its entries.
std::function<void(SurfacesTest&)> fromMenuBar(const char* english, const char* portuguese, const char* entry = nullptr,
                                               const char* entryPortuguese = nullptr)
{
    return [=](SurfacesTest& test) {
        const QString title = QString::fromUtf8(test.isPortuguese() ? portuguese : english);
        QQuickItem* opener = nullptr;
        for (QQuickItem* item : paintOrder(topOf(test.window()))) {
            if (item->inherits("QQuickMenuBarItem") && textOf(*item) == title)
                opener = item;
        }
        if (!opener)
            throw std::runtime_error("no menu " + title.toStdString());
        test.lastOpener = opener;
        test.click(*opener);
        if (entry)
            test.clickText(QString::fromUtf8(test.isPortuguese() ? entryPortuguese : entry));
    };
}

std::function<QQuickItem*(SurfacesTest&)> newPopup()
{
    return [](SurfacesTest& test) { return test.newPopup(); };
}

std::function<QQuickItem*(SurfacesTest&)> namedFrame(const char* name)
{
    return [name](SurfacesTest& test) { return test.named(QString::fromLatin1(name)); };
}

/// A window of its own: the first shown one other than the main window whose title is given.
std::function<QQuickItem*(SurfacesTest&)> windowTitled(const char* english, const char* portuguese)
{
    return [=](SurfacesTest& test) -> QQuickItem* {
        const QString title = QString::fromUtf8(test.isPortuguese() ? portuguese : english);
        for (QWindow* top : QGuiApplication::topLevelWindows()) {
            auto* window = qobject_cast<QQuickWindow*>(top);
            if (window && window != &test.window() && window->isVisible() && window->title() == title)
                return window->contentItem();
        }
        return nullptr;
    };
}

/// The first account of the followers page, by its row.
void openFirstFollower(SurfacesTest& test)
{
    test.goTo(IGTab::followers);
    QQuickItem& row = test.firstRow(u"account-"_s);
    test.subject = row.objectName().mid(8);
    test.lastOpener = &row;
    test.click(row);
}

std::vector<Surface> surfaces()
{
    std::vector<Surface> all;

    // The status bar's segments, each with its engine's panel, first: as the window opens, before anything moves it.
    const std::tuple<const char*, const char*, const char*, const char*> segments[] = {
        {"photos panel", "segment-photos", "Profile photos", "Fotos de perfil"},
        {"counts panel", "segment-counts", "Account followers", "Seguidores das contas"},
        {"blocks panel", "segment-lookup", "Blocks and gone accounts", "Bloqueios e contas sumidas"},
        {"watch panel", "segment-watch", "Your numbers", "Seus números"},
        {"action queue panel", "segment-queue", "Action queue", "Fila de ações"},
    };
    for (const auto& [name, control, english, portuguese] : segments) {
        all.push_back({.name = name,
                       .open = clicking(control, IGTab::overview),
                       .frame = newPopup(),
                       .english = QString::fromUtf8(english),
                       .portuguese = QString::fromUtf8(portuguese)});
    }

    // Each page from its row in the sidebar, with the line at its top; a page has nothing to close.
    const std::tuple<IGTab, const char*, const char*> pages[] = {
        {IGTab::overview, "Followers", "Seguidores"},
        {IGTab::insights, "Insights", "Destaques"},
        {IGTab::lost, "Unfollowed you", "Pararam de te seguir"},
        {IGTab::gained, "New followers", "Novos seguidores"},
        {IGTab::gone, "Gone", "Sumiram"},
        {IGTab::notBack, "Not following back", "Não te seguem de volta"},
        {IGTab::fans, "You don't follow back", "Você não segue de volta"},
        {IGTab::mutual, "Mutual", "Mútuo"},
        {IGTab::followers, "Followers", "Seguidores"},
        {IGTab::following, "Following", "Seguindo"},
        {IGTab::history, "Timeline", "Linha do tempo"},
        {IGTab::watchlist, "Watchlist", "Observados"},
        // Its header's blurb: the title in Portuguese is also the tab's own.
        {IGTab::tracked,
         "See who other accounts started or stopped following. The app re-reads their lists periodically, slowly, "
         "using your session.",
         "Veja quem outras contas começaram a seguir ou deixaram de seguir. O app relê as listas delas de tempos em "
         "tempos, devagar, com a sua sessão."},
        {IGTab::activity, "Track what's running while the app is open.",
         "Acompanhe o que está rodando enquanto o app está aberto."},
        {IGTab::settings, "Language", "Idioma"},
    };
    for (const auto& [tab, english, portuguese] : pages) {
        all.push_back({.name = "page " + rawValue(tab).toStdString(),
                       .open = [tab](SurfacesTest& test) { test.goTo(tab); },
                       .frame = [](SurfacesTest& test) { return test.ofType("PellarineView"); },
                       .english = QString::fromUtf8(english),
                       .portuguese = QString::fromUtf8(portuguese),
                       .closing = Closing::none});
    }

    // The toolbar's menus, the language menu and the menu bar's.
    all.push_back({.name = "list menu",
                   .open = clicking("listMenu", IGTab::followers),
                   .frame = newPopup(),
                   .english = u"Default"_s,
                   .portuguese = u"Padrão"_s});
    all.push_back({.name = "import menu",
                   .open = clicking("importMenu"),
                   .frame = newPopup(),
                   .english = u"Sync with account"_s,
                   .portuguese = u"Sincronizar pela conta"_s});
    all.push_back({.name = "export menu",
                   .open = clicking("exportMenu"),
                   .frame = newPopup(),
                   .english = u"Change history…"_s,
                   .portuguese = u"Histórico de mudanças…"_s});
    all.push_back({.name = "language menu",
                   .open = clicking("languageMenu"),
                   .frame = newPopup(),
                   .english = u"English"_s,
                   .portuguese = u"English"_s});
    // The menu bar's menus close from their titles: after Esc the bar lets the next click on a title go by. The help
    // menu's first entry is disabled without an update feed.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> menus[] = {
        {"file menu", "&File", "&Arquivo", "Sync", "Sincronizar"},
        {"edit menu", "&Edit", "&Editar", "Search", "Buscar"},
        {"go menu", "&Go", "&Ir", "Overview", "Visão geral"},
        {"help menu", "&Help", "&Ajuda", "About Quenlith", "Sobre o Quenlith"},
    };
    for (const auto& [name, english, portuguese, line, linePortuguese] : menus) {
        all.push_back({.name = name,
                       .open = fromMenuBar(english, portuguese),
                       .frame = newPopup(),
                       .english = QString::fromUtf8(line),
                       .portuguese = QString::fromUtf8(linePortuguese),
                       .closing = Closing::opener});
    }

    // The sheets, and the confirmations over them.
    all.push_back({.name = "download sheet",
                   .open = clicking("toolbarSync"),
                   .frame = newPopup(),
                   .english = u"Import from Instagram"_s,
                   .portuguese = u"Importar do Instagram"_s});
    all.push_back({.name = "export import sheet",
                   .open =
                       [](SurfacesTest& test) {
                           test.click(test.waitFor(u"importMenu"_s));
                           test.clickText(test.isPortuguese() ? u"Importar export do Instagram…"_s
                                                              : u"Import Instagram export…"_s);
                       },
                   .frame = newPopup(),
                   .english = u"Import from Instagram"_s,
                   .portuguese = u"Importar do Instagram"_s});
    all.push_back({.name = "export guide",
                   .open =
                       [](SurfacesTest& test) {
                           test.press(Qt::Key_O, Qt::ControlModifier);
                           test.settleOn(newPopup());
                           test.clickText(test.isPortuguese() ? u"Como exportar do Instagram"_s
                                                              : u"How to export from Instagram"_s);
                       },
                   .frame = newPopup(),
                   .english = u"Open on Instagram"_s,
                   .portuguese = u"Abrir no Instagram"_s});
    all.push_back(
        {.name = "person sheet", .open = openFirstFollower, .frame = newPopup(), .line = [](SurfacesTest& test) {
             return test.fullNames.value(test.subject);
         }});
    all.push_back({.name = "photo viewer",
                   .open =
                       [](SurfacesTest& test) {
                           openFirstFollower(test);
                           test.popupsBefore.append(test.settleOn(newPopup()));
                           test.click(test.waitFor(u"sheetPhoto"_s));
                       },
                   .frame = newPopup(),
                   .line = [](SurfacesTest& test) { return test.fullNames.value(test.subject); },
                   .after = [](SurfacesTest& test) { test.press(Qt::Key_Escape); }});
    all.push_back({.name = "snapshot manager",
                   .open = clicking("snapshotsButton"),
                   .frame = newPopup(),
                   .english = u"Snapshots"_s,
                   .portuguese = u"Listagens"_s,
                   .closing = Closing::button,
                   .closeButton = "closeManager"});
    all.push_back({.name = "snapshot removal confirmation",
                   .open =
                       [](SurfacesTest& test) {
                           test.click(test.waitFor(u"snapshotsButton"_s));
                           test.popupsBefore.append(test.settleOn(newPopup()));
                           const QUuid newest = test.services().store.insights()->latest()->id;
                           QQuickItem& remove = test.waitFor(u"remove-"_s + newest.toString(QUuid::WithoutBraces));
                           test.lastOpener = &remove;
                           test.click(remove);
                       },
                   .frame = newPopup(),
                   .english = u"Remove this snapshot from history?"_s,
                   .portuguese = u"Remover esta listagem do histórico?"_s,
                   .after = [](SurfacesTest& test) { test.click(test.waitFor(u"closeManager"_s)); }});
    all.push_back({.name = "batch confirmation",
                   .open =
                       [](SurfacesTest& test) {
                           test.goTo(IGTab::notBack);
                           test.click(test.waitFor(u"batchSelect"_s));
                           test.click(test.waitFor(u"selectAll"_s));
                           test.click(test.waitFor(u"confirmBatch"_s));
                       },
                   .frame = newPopup(),
                   .line =
                       [](SurfacesTest& test) {
                           QObject* confirmation = test.window().findChild<QObject*>(u"batchConfirmation"_s);
                           return confirmation ? confirmation->property("title").toString() : QString();
                       },
                   .after = [](SurfacesTest& test) { test.click(test.waitFor(u"cancelBatch"_s)); }});
    all.push_back({.name = "about",
                   .open = fromMenuBar("&Help", "&Ajuda", "About Quenlith", "Sobre o Quenlith"),
                   .frame = newPopup(),
                   .english = u"Quenlith"_s,
                   .portuguese = u"Quenlith"_s,
                   .closing = Closing::button,
                   .closeButton = "aboutOk"});

    // The menu of a row, by a right click, on the pages that list accounts and events.
    all.push_back({.name = "account row menu",
                   .open =
                       [](SurfacesTest& test) {
                           test.goTo(IGTab::followers);
                           QQuickItem& row = test.firstRow(u"account-"_s);
                           test.lastOpener = &row;
                           test.click(row, Qt::RightButton);
                       },
                   .frame = newPopup(),
                   .english = u"Quick Look (Space)"_s,
                   .portuguese = u"Pré-visualizar (Espaço)"_s});
    all.push_back({.name = "timeline chip menu",
                   .open =
                       [](SurfacesTest& test) {
                           test.goTo(IGTab::history);
                           QQuickItem& chip = test.firstRow(u"chip-"_s);
                           test.lastOpener = &chip;
                           test.click(chip, Qt::RightButton);
                       },
                   .frame = newPopup(),
                   .english = u"Quick Look (Space)"_s,
                   .portuguese = u"Pré-visualizar (Espaço)"_s});

    // The palette and the quick look.
    all.push_back({.name = "command palette",
                   .open = pressing(Qt::Key_K, Qt::ControlModifier),
                   .frame = namedFrame("commandPalette"),
                   .english = u"Search account, section, or action…"_s,
                   .portuguese = u"Buscar conta, seção ou ação…"_s});
    all.push_back({.name = "peek card",
                   .open =
                       [](SurfacesTest& test) {
                           test.goTo(IGTab::followers);
                           QQuickItem& row = test.firstRow(u"account-"_s);
                           test.subject = row.objectName().mid(8);
                           const QPoint middle = row.mapToScene(QPointF(row.width() / 3, row.height() / 2)).toPoint();
                           QTest::mouseMove(&test.window(), middle - QPoint(4, 0));
                           QTest::mouseMove(&test.window(), middle);
                           (void)QTest::qWaitFor([&] { return test.peek().hovered() == test.subject; }, patience);
                           test.press(Qt::Key_Space);
                       },
                   .frame = namedFrame("peek-card"),
                   .line = [](SurfacesTest& test) { return test.fullNames.value(test.subject); }});
    // The settings window, opened once and then walked section by section from its tabs; the last one closes it. A
    // window of its own goes last: without a window manager, nothing gives the keys back to the main window.
    const std::tuple<IGSettingsSection, const char*, const char*> sections[] = {
        {IGSettingsSection::account, "Language", "Idioma"},
        {IGSettingsSection::agenda, "My profile", "Meu perfil"},
        {IGSettingsSection::background, "Daily limits", "Limites diários"},
        {IGSettingsSection::notifications, "Notifications", "Notificações"},
        {IGSettingsSection::data, "Profile photos", "Fotos de perfil"},
        {IGSettingsSection::updates, "Quenlith", "Quenlith"},
        {IGSettingsSection::mcp, "Local server", "Servidor local"},
    };
    for (const auto& [section, line, linePortuguese] : sections) {
        all.push_back({.name = "settings " + rawValue(section).toStdString(),
                       .open =
                           [section](SurfacesTest& test) {
                               QQuickItem* content = windowTitled("Settings", "Configurações")(test);
                               if (!content)
                                   test.press(Qt::Key_Comma, Qt::ControlModifier);
                               (void)QTest::qWaitFor(
                                   [&] { return (content = windowTitled("Settings", "Configurações")(test)); },
                                   patience);
                               if (!content)
                                   throw std::runtime_error("no settings window");
                               test.clickText(titleOf(section), content->window());
                           },
                       .frame = windowTitled("Settings", "Configurações"),
                       .english = QString::fromUtf8(line),
                       .portuguese = QString::fromUtf8(linePortuguese),
                       .closing = section == IGSettingsSection::mcp ? Closing::escape : Closing::none});
    }

    // Without a tray, as here, the File menu opens the tray's panel.
    all.push_back({.name = "tray panel",
                   .open =
                       [](SurfacesTest& test) {
                           fromMenuBar("&File", "&Arquivo")(test);
                           test.click(test.waitFor(u"trayPanelItem"_s));
                       },
                   .frame = windowTitled("Quenlith", "Quenlith"),
                   .english = u"Followers"_s,
                   .portuguese = u"Seguidores"_s});

    return all;
}

TEST_P(SurfacesTest, EverySurfaceOpensWholeAndDrawnAndClosesAgain)
{
    // QUENLITH_SURFACES narrows the run to the rows whose names contain it, while one is being worked on.
    const QString only = qEnvironmentVariable("QUENLITH_SURFACES");
    int opened = 0;
    for (const Surface& surface : surfaces()) {
        if (!QString::fromStdString(surface.name).contains(only))
            continue;
        ++opened;
        try {
            check(surface);
        } catch (const std::exception& error) {
            ADD_FAILURE() << surface.name << ": " << error.what();
            shoot(surface.name);
            reset();
        }
    }
    EXPECT_GT(opened, 0) << "no surface is named like \"" << only.toStdString() << "\"";
}

/// The window as a person leaves it: the language switched from the sidebar's menu while it is open.
class LanguageSwitchTest : public SurfacesTest {
public:
    /// The entries of the menu that shows, top to bottom: its texts, and "—" for a divider.
    QStringList entriesOf(QQuickItem& menu) const
    {
        QList<QQuickItem*> shown;
        for (QQuickItem* item : paintOrder(&menu)) {
            // A heading is a disabled entry, drawn paler.
            if ((item->inherits("QQuickMenuItem") || item->inherits("QQuickMenuSeparator")) && item->height() > 0
                && effectiveOpacity(*item) > 0)
                shown.append(item);
        }
        std::ranges::stable_sort(shown, {}, [](QQuickItem* item) { return sceneRect(*item).top(); });
        QStringList entries;
        for (QQuickItem* item : shown)
            entries.append(item->inherits("QQuickMenuSeparator") ? u"—"_s : textOf(*item));
        return entries;
    }
};

TEST_P(LanguageSwitchTest, TheListMenuKeepsItsOrderInTheNewLanguage)
{
    goTo(IGTab::followers);
    for (const IGLanguage language : {IGLanguage::pt, IGLanguage::en}) {
        const bool portuguese = language == IGLanguage::pt;
        SCOPED_TRACE(rawValue(language).toStdString());
        click(waitFor(u"languageMenu"_s));
        clickText(portuguese ? u"Português (Brasil)"_s : u"English"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return services().localization.language() == language; }, patience));
        QTest::qWait(100);

        popupsBefore = popups();
        click(waitFor(u"listMenu"_s));
        QQuickItem* menu = settleOn([](SurfacesTest& test) { return test.newPopup(); });
        ASSERT_TRUE(menu) << "the list menu did not open";

        QStringList expected{portuguese ? u"Ordenar por"_s : u"Sort by"_s};
        for (const IGMenuChoice& sort : IGToolbarModel::sorts())
            expected.append(sort.title);
        expected.append({u"—"_s, portuguese ? u"Mostrar"_s : u"Show"_s});
        for (const IGMenuChoice& kind : IGToolbarModel::kinds())
            expected.append(kind.title);
        EXPECT_EQ(entriesOf(*menu), expected);
        shoot("list menu after a language switch");
        reset();
    }
}

INSTANTIATE_TEST_SUITE_P(OneLook, LanguageSwitchTest, testing::Values(Look{{1000, 680}, IGLanguage::en, false}),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(
    Looks, SurfacesTest,
    testing::Values(Look{{1000, 680}, IGLanguage::en, false}, Look{{1280, 840}, IGLanguage::en, true},
                    Look{{1000, 680}, IGLanguage::pt, true}, Look{{1280, 840}, IGLanguage::pt, false},
                    Look{{1000, 680}, IGLanguage::en, true}, Look{{1280, 840}, IGLanguage::en, false},
                    Look{{1000, 680}, IGLanguage::pt, false}, Look{{1280, 840}, IGLanguage::pt, true}),
    nameOf);

} // namespace
