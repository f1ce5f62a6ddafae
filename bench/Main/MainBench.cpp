/*
 * Drives the real main window over a history of 100,000 followers and reports how long the main
 * thread stays busy while pages open, keys are typed, lists scroll and photos download. The start
 * section runs first with an empty app of its own; the others share one BigWindow and run in a
 * fixed order, so each begins in the state that the section before it left. A measurement creates
 * a StallMeter, acts, waits for the window to be drawn and then reads the longest busy stretch.
 * Work that the program puts off onto its clock needs clock.runFor, while Bench::idle is given
 * real durations.
 */
#include "App/Shell/Shell.h"
#include "Bench.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGAvatarPrefetch.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "ShownWindow.h"
#include "Views/Navigation/AppModel.h"
#include "support/App/OnlineApp.h"
#include "support/History/Histories.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

using namespace std::chrono_literals;

constexpr int people = 100'000;
constexpr double mostPageMilliseconds = 100;
constexpr double mostKeystrokeMilliseconds = 50;
constexpr double mostBusyMilliseconds = 50;
// Set against 100,000 followers, this is far too low for a list that made an item for each row.
constexpr double mostRows = 199;

/// The main window over a history of 100,000 followers who all have profiles, whose photos the stand-in serves.
struct BigWindow : OnlineApp, Bench::ShownWindow {
    BigWindow()
    {
        // The history is written before this constructor first asks for services(), so that the
        // store finds it on disk.
        writeHistory(paths, generateHistory({.snapshots = 4, .followers = people, .following = 5'000}));
        settle(clock, services().store);
        QList<IGProfile> profiles;
        profiles.reserve(people);
        for (int n = 0; n < people; ++n) {
            // The usernames come from the generator that benchScrolling uses to look profiles up
            // again. Follower counts run from 100 to 5,099 and repeat, while lastSeen differs for
            // each profile, by one minute a step.
            profiles.append({
                .username = generatedUsername(n),
                .pk = QString::number(1'000'000 + n),
                .fullName = u"Person %1"_s.arg(n),
                .picURL = standIn.address().url(u"/photos/s150x150/%1.jpg"_s.arg(n + 1)).toString(),
                .followerCount = 100 + n % 5'000,
                .lastSeen = clock.now() - std::chrono::minutes(n),
            });
        }
        services().directory.ingest(profiles);
        // Work that the ingest put off onto the clock gets its time here, before the window
        // exists, and so stays out of the sections' figures.
        clock.runFor(5s);
        showWindow(services());
    }

    /// The rows that exist in the page's list, shown or kept aside for reuse.
    static qsizetype rowsOf(const QQuickItem& list)
    {
        // In a ListView the delegates are children of the contentItem, and so are a header or a
        // highlight. The result is therefore an upper bound on the rows.
        return list.property("contentItem").value<QQuickItem*>()->childItems().size();
    }

    // `slowest` is read as well as written: the caller starts it at 0, and it only ever grows. The
    // text must be Latin-1, since toLatin1() turns any other character into 0.
    void type(const QString& text, double& slowest)
    {
        for (const QChar c : text) {
            // A new meter for each key keeps a slow one from being hidden in a sum: "user_00012"
            // gives ten separate measurements.
            const Bench::StallMeter meter;
            QTest::keyClick(&window(), c.toLatin1());
            drawn();
            slowest = std::max(slowest, meter.longestMilliseconds());
        }
    }
};

void benchPages(BigWindow& window)
{
    Bench::heading("Opening a page at 100,000 followers and profiles: main thread, its longest busy stretch");
    double slowest = 0;
    for (const IGTab tab : allCases<IGTab>()) {
        // The window first goes to a different page, so that go(tab) really has a page to open.
        // History is the usual one to come from; for history itself it is settings.
        window.app().go(int(tab == IGTab::history ? IGTab::settings : IGTab::history));
        window.drawn();
        // Leaving the previous page may have work of its own, which ends before the meter starts.
        Bench::idle(300ms);
        const Bench::StallMeter meter;
        window.app().go(int(tab));
        window.drawn();
        // A page may build itself over a few frames.
        Bench::idle(500ms);
        const double busy = meter.longestMilliseconds();
        slowest = std::max(slowest, busy);
        Bench::report(titleOf(tab), busy, "ms", mostPageMilliseconds);
    }
    Bench::report(u"Slowest page"_s, slowest, "ms", mostPageMilliseconds);
}

void benchKeystrokes(BigWindow& window)
{
    Bench::heading("A keystroke at 100,000 followers and profiles: main thread busy until it is drawn");
    QTest::keyClick(&window.window(), Qt::Key_F, Qt::ControlModifier);
    window.drawn();
    double search = 0;
    // The meters live inside type(), so opening the search with Ctrl+F is not part of the figure.
    // The same holds for the palette below.
    window.type(u"user_00012"_s, search);
    Bench::report(u"Search on the followers page, slowest key"_s, search, "ms", mostKeystrokeMilliseconds);
    // Selecting all and deleting empties the search, so that the palette and the scrolling section
    // do not work beside a filtered list.
    QTest::keyClick(&window.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window.window(), Qt::Key_Backspace);
    window.drawn();

    QTest::keyClick(&window.window(), Qt::Key_K, Qt::ControlModifier);
    window.drawn();
    double palette = 0;
    window.type(u"user_00012"_s, palette);
    Bench::report(u"Palette, slowest key"_s, palette, "ms", mostKeystrokeMilliseconds);
    QTest::keyClick(&window.window(), Qt::Key_Escape);
    window.drawn();
}

void benchScrolling(BigWindow& window)
{
    Bench::heading("Scrolling the 100,000 followers");
    window.app().go(int(IGTab::followers));
    window.drawn();
    QQuickItem* shown = window.list();
    if (!shown)
        qFatal("the page has no list");
    QQuickItem& list = *shown;
    const int count = list.property("count").toInt();
    Bench::report(u"Rows of the followers page"_s, count, "");

    // Starts from the rows that exist before any jump, so that the first state counts towards the
    // maximum too.
    qsizetype most = BigWindow::rowsOf(list);
    double slowest = 0;
    // Jumps to places across the list, then a long flick by small steps from the middle.
    for (const double place : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) {
        const Bench::StallMeter meter;
        // The last index is count - 1. With 100,000 rows, place 0.25 gives 24,999.75, cut to
        // 24,999, and place 1.0 gives 99,999. The list lives on this thread, so the call has
        // finished when invokeMethod returns.
        QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, int(place * (count - 1))),
                                  Q_ARG(int, 1 /* the beginning */));
        window.drawn();
        slowest = std::max(slowest, meter.longestMilliseconds());
        most = std::max(most, BigWindow::rowsOf(list));
    }
    QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, count / 2), Q_ARG(int, 1));
    window.drawn();
    for (int step = 0; step < 120; ++step) {
        const Bench::StallMeter meter;
        // Sets the position directly instead of starting a flick, so each step is exactly 240 px
        // and no animation runs between measurements. All 120 steps cover 28,800 px.
        list.setProperty("contentY", list.property("contentY").toDouble() + 240);
        window.drawn();
        slowest = std::max(slowest, meter.longestMilliseconds());
        most = std::max(most, BigWindow::rowsOf(list));
    }
    Bench::report(u"Rows that exist, the most at any place"_s, double(most), "", mostRows);
    Bench::report(u"A jump or a scroll step: main thread busy until it is drawn"_s, slowest, "ms",
                  mostBusyMilliseconds);

    // Profiles change behind the list: the rows in view and many others.
    QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, count / 3), Q_ARG(int, 1));
    window.drawn();
    Bench::idle(300ms);
    // Position and top row are taken once the jump has settled; they are what the values after the
    // update are compared with.
    const double top = list.property("contentY").toDouble();
    int topIndex = -1;
    // indexAt expects content coordinates, not those of the view, hence contentY plus one pixel,
    // which lies just inside the topmost row.
    QMetaObject::invokeMethod(&list, "indexAt", Q_RETURN_ARG(int, topIndex), Q_ARG(qreal, 10), Q_ARG(qreal, top + 1));
    QList<IGProfile> changed;
    for (int n = 0; n < people; n += 7) {
        // Both optionals here can be dereferenced unchecked, because BigWindow took in a profile
        // with a follower count for every generated name below `people`. The step of 7 picks
        // 14,286 of them.
        IGProfile profile = *window.services().directory.profile(generatedUsername(n));
        profile.followerCount = *profile.followerCount + 1;
        profile.fullName = u"Someone %1"_s.arg(n);
        changed.append(std::move(profile));
    }
    // Times the call alone. What the views do in answer is measured apart, once the clock has run
    // on.
    const double ingest = Bench::millisecondsOf([&] { window.services().directory.ingest(changed); });
    double update = 0;
    {
        const Bench::StallMeter meter;
        window.clock.runFor(5s);
        window.drawn();
        update = meter.longestMilliseconds();
    }
    int topIndexAfter = -1;
    const double topAfter = list.property("contentY").toDouble();
    QMetaObject::invokeMethod(&list, "indexAt", Q_RETURN_ARG(int, topIndexAfter), Q_ARG(qreal, 10),
                              Q_ARG(qreal, topAfter + 1));
    // The limit is 0: a reader's place must not shift at all when profiles change in the
    // background.
    Bench::report(u"Profile updates in the background: the list moved by"_s, std::abs(topAfter - top), "px", 0);
    Bench::report(u"  rows the top of the list moved by"_s, std::abs(topIndexAfter - topIndex), "", 0);
    Bench::report(u"  taking in a batch of %1 changed profiles"_s.arg(changed.size()), ingest, "ms");
    Bench::report(u"  then the views: main thread, its longest busy stretch"_s, update, "ms", mostBusyMilliseconds);
}

void benchActivity(BigWindow& window)
{
    Bench::heading("The activity page open at 100,000 profiles while the photos download");
    window.app().go(int(IGTab::activity));
    window.drawn();
    // Opening the page is measured above.
    Bench::idle(1s);
    IGProfileDirectory& directory = window.services().directory;
    // Photos may have been saved before this section, so the report gives the difference.
    const int before = directory.cachedAvatarCount();
    double busy = 0;
    {
        const Bench::StallMeter meter;
        directory.prefetch().setEnabled(true);
        directory.prefetchAvatars();
        QElapsedTimer elapsed;
        elapsed.start();
        // Half a minute of real time, the clock running on as the downloads wait for it.
        while (elapsed.elapsed() < 30'000)
            window.clock.runFor(1s);
        window.drawn();
        busy = meter.longestMilliseconds();
    }
    // Stopped after the meter was read, so that cancelling does not count as part of the
    // download's busy time.
    directory.cancelPrefetch();
    Bench::report(u"Photos saved meanwhile"_s, directory.cachedAvatarCount() - before, "");
    Bench::report(u"Main thread, its longest busy stretch"_s, busy, "ms", mostBusyMilliseconds);
}

// Needs no BigWindow. The time covers settling the store, making the shell and waiting for
// exposure, but not the construction of TestApp, which comes before the timer.
void benchStart()
{
    Bench::heading("Start-up with an empty history");
    TestApp empty;
    QElapsedTimer elapsed;
    elapsed.start();
    settle(empty.clock, empty.services().store);
    Shell shell(empty.services());
    // Exposure comes from the window system as an event, so events must be processed for the loop
    // to end. Without a main window it ends at once.
    while (shell.mainWindow() && !shell.mainWindow()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    Bench::report(u"Until the main window shows"_s, double(elapsed.nsecsElapsed()) / 1e6, "ms", 1000);
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    // Arguments pick sections by name; without any, all run.
    const QStringList chosen = QCoreApplication::arguments().mid(1);
    const auto wanted = [&chosen](const QString& name) { return chosen.isEmpty() || chosen.contains(name); };
    if (wanted(u"start"_s))
        benchStart();
    // Made after the start section, so that start-up is not timed beside a window with 100,000
    // followers. It is built whichever sections are chosen.
    BigWindow window;
    if (wanted(u"pages"_s))
        benchPages(window);
    if (wanted(u"keys"_s))
        benchKeystrokes(window);
    if (wanted(u"scrolling"_s))
        benchScrolling(window);
    if (wanted(u"activity"_s))
        benchActivity(window);
    return EXIT_SUCCESS;
}
