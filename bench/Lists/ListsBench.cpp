/*
 * Measures how long the main thread is kept busy when list pages with tens of thousands of rows
 * open, jump to their end or receive new data. One window over two large snapshots serves every
 * section. A stall meter covers the work and the drawing that follows, except in the section on
 * rows, which times the building of the rows alone. The section that adds snapshots runs last, as
 * it changes the history that the others measure.
 */
#include "Bench.h"
#include "Instagram/History/InstagramStore.h"
#include "ShownWindow.h"
#include "Views/Main/DashboardContent.h"
#include "Views/Navigation/AppModel.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

using namespace std::chrono_literals;

constexpr double mostPageMilliseconds = 100;
constexpr double mostBusyMilliseconds = 50;

/// Accounts `first` to `last`, both included.
IGAccountList accountsFrom(int first, int last)
{
    std::vector<IGAccount> accounts;
    accounts.reserve(size_t(last - first + 1));
    for (int n = first; n <= last; ++n)
        accounts.push_back({.username = generatedUsername(n)});
    return IGAccountList(std::move(accounts));
}

// Account numbers stand for people, so overlapping ranges decide who stayed, left or came. Both
// ends of a range count.
IGSnapshot snapshotFrom(Instant date, std::pair<int, int> followers, std::pair<int, int> following)
{
    IGSnapshot snapshot = snapshotOf(date, "", "");
    snapshot.followers = accountsFrom(followers.first, followers.second);
    snapshot.following = accountsFrom(following.first, following.second);
    return snapshot;
}

/// The main window over two snapshots of 100,000 followers, of whom 20,000 left and 20,000 came between them, and
/// 100,000 followed accounts of which 20,000 were swapped too: every list page holds tens of thousands.
struct TwoSnapshots : TestApp, Bench::ShownWindow {
    // In the newer snapshot, followers 20,000 to 119,999 and followed accounts 60,000 to 159,999
    // share 60,000 people, and 40,000 followed accounts do not follow back. The history is written
    // before the store is asked to load it, and the window is shown only once the store has
    // settled, so that start-up is not measured.
    TwoSnapshots()
    {
        writeHistory(paths, {snapshotFrom(march(1), {0, 99'999}, {40'000, 139'999}),
                             snapshotFrom(march(8), {20'000, 119'999}, {60'000, 159'999})});
        settle(clock, services().store);
        showWindow(services());
    }

    /// The longest stretch that the main thread was busy while `work` ran and the window drew its result.
    double busyWith(const std::function<void()>& work)
    {
        // The meter has to exist before the work starts and be read after the drawing, or one of
        // the two would be missed.
        const Bench::StallMeter meter;
        work();
        drawn();
        return meter.longestMilliseconds();
    }
};

void benchPages(TwoSnapshots& window)
{
    Bench::heading("Two snapshots of 100,000 followers, 20,000 apart each way: each page opened, then its last entry");
    double slowestOpen = 0;
    double slowestEnd = 0;
    for (const IGTab tab : allCases<IGTab>()) {
        if (tab == IGTab::settings || tab == IGTab::tracked)
            continue; // pages of their own, with no entries of the history
        // Leaves for another page first, so that opening the tab is a real switch; Activity,
        // itself the usual resting place, is left for Settings.
        window.app().go(int(tab == IGTab::activity ? IGTab::settings : IGTab::activity));
        window.drawn();
        // Lets work left over from the previous page run out before the meter starts.
        Bench::idle(200ms);
        const double open = window.busyWith([&] { window.app().go(int(tab)); });
        slowestOpen = std::max(slowestOpen, open);
        QQuickItem* list = window.list();
        // A page without a list counts as 0 rows and skips the jump, which is then reported as 0
        // ms.
        const int count = list ? list->property("count").toInt() : 0;
        double end = 0;
        if (list && count > 0) {
            end = window.busyWith([&] {
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, count - 1),
                                          Q_ARG(int, 2 /* the end */));
            });
        }
        slowestEnd = std::max(slowestEnd, end);
        Bench::report(titleOf(tab) + u" (%1 rows): open"_s.arg(count), open, "ms", mostPageMilliseconds);
        Bench::report(u"  to its last entry"_s, end, "ms", mostPageMilliseconds);
    }
    Bench::report(u"Slowest page to open"_s, slowestOpen, "ms", mostPageMilliseconds);
    Bench::report(u"Slowest jump to the last entry"_s, slowestEnd, "ms", mostPageMilliseconds);
}

void benchRows(TwoSnapshots& window)
{
    Bench::heading("Building the rows of a page, without drawing them");
    for (const IGTab tab : {IGTab::overview, IGTab::lost, IGTab::notBack, IGTab::followers, IGTab::history}) {
        // The rows are built by calling dashboardRows() directly with a fixed width, so no page
        // needs to be open and no drawing enters the time.
        const DashboardState state{.tab = tab, .listWidth = 1000};
        const double time =
            Bench::millisecondsOf([&] { (void)dashboardRows(window.services(), state, window.clock.now()); }, 3);
        Bench::report(titleOf(tab), time, "ms", mostBusyMilliseconds);
    }
}

void benchChanges(TwoSnapshots& window)
{
    Bench::heading("A third snapshot arrives while a page shows: main thread busy until it is drawn");
    // The dates run from 15 to 18 March, one for each page, all later than the two snapshots at
    // hand.
    int next = 15;
    for (const IGTab tab : {IGTab::overview, IGTab::insights, IGTab::followers, IGTab::history}) {
        window.app().go(int(tab));
        window.drawn();
        Bench::idle(200ms);
        const int day = next++;
        // The day also shifts the followers, so every arrival brings changes: on the 15th, 20,000
        // to 20,014 are gone and 120,000 to 120,014 are new. On the 16th just one more leaves and
        // one comes. The followed accounts stay as they were.
        const QList<IGSnapshot> arriving{snapshotFrom(march(day), {20'000 + day, 119'999 + day}, {60'000, 159'999})};
        const double busy = window.busyWith([&] { addSnapshots(window.clock, window.services().store, arriving); });
        Bench::report(titleOf(tab), busy, "ms", mostBusyMilliseconds);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList chosen = QCoreApplication::arguments().mid(1);
    // Arguments pick sections by name, and none at all means every section.
    const auto wanted = [&chosen](const QString& name) { return chosen.isEmpty() || chosen.contains(name); };
    TwoSnapshots window;
    if (wanted(u"pages"_s))
        benchPages(window);
    if (wanted(u"rows"_s))
        benchRows(window);
    if (wanted(u"changes"_s))
        benchChanges(window);
    return EXIT_SUCCESS;
}
