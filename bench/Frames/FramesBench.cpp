#include "Bench.h"
#include "Core/Language.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Platform/Web/WebEngine.h"
#include "ShownWindow.h"
#include "SoakEndpoint.h"
#include "Views/Navigation/AppModel.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"
#include "support/MCP/McpTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <malloc.h>
#include <unistd.h>

// Each step that a user takes, at 100,000 followers, following and profiles and at twice that: the main thread's
// longest busy stretch from the step until the window has drawn its outcome. Then a soak of minutes of scrolling over
// every list, with the memory before and after.

namespace {

using namespace std::chrono_literals;

IGAccountList accountsFrom(int first, int last)
{
    std::vector<IGAccount> accounts;
    accounts.reserve(size_t(last - first + 1));
    for (int n = first; n <= last; ++n)
        accounts.push_back({.username = generatedUsername(n)});
    return IGAccountList(std::move(accounts));
}

IGSnapshot snapshotFrom(Instant date, std::pair<int, int> followers, std::pair<int, int> following)
{
    IGSnapshot snapshot = snapshotOf(date, "", "");
    snapshot.followers = accountsFrom(followers.first, followers.second);
    snapshot.following = accountsFrom(following.first, following.second);
    return snapshot;
}

/// The main window over two snapshots of `people` followers and as many followed accounts, a fifth of each list
/// replaced between them, and a profile for every follower of the newer one.
struct Account : TestApp, Bench::ShownWindow {
    explicit Account(int people)
        : people(people)
        , moved(people / 5)
    {
        // The soak asks the assistants' endpoint meanwhile, which keeps its token here.
        keyring = &fakeKeyring;
        writeHistory(paths, {snapshotFrom(march(1), {0, people - 1}, {2 * moved, people + 2 * moved - 1}),
                             snapshotFrom(march(8), {moved, people + moved - 1}, {3 * moved, people + 3 * moved - 1})});
        settle(clock, services().store);
        QList<IGProfile> profiles;
        profiles.reserve(people);
        for (int n = moved; n < people + moved; ++n) {
            profiles.append({
                .username = generatedUsername(n),
                .pk = QString::number(1'000'000 + n),
                .fullName = u"Person %1"_s.arg(n),
                .followerCount = 100 + n % 5'000,
                .lastSeen = clock.now() - std::chrono::minutes(n % 10'000),
            });
        }
        services().directory.ingest(profiles);
        clock.runFor(5s);
        showWindow(services());
    }

    static QQuickItem* scrollBarOf(QQuickItem& list)
    {
        for (QQuickItem* child : list.childItems()) {
            if (child->inherits("QQuickScrollBar"))
                return child;
        }
        return nullptr;
    }

    /// Opens `tab` from another page and lets it settle.
    void show(IGTab tab)
    {
        app().go(int(tab == IGTab::activity ? IGTab::settings : IGTab::activity));
        drawn();
        app().go(int(tab));
        drawn();
        Bench::idle(300ms);
    }

    const int people;
    const int moved;
    FakeKeyring fakeKeyring;
    Bench::Watchdog watchdog;
};

/// Where a profiler that was started paused takes "enable" and "disable" (perf record's --control fifo:CTL,ACK), so
/// that it records the timed steps alone; set by QUENLITH_PROFILE_CONTROL="CTL,ACK". QUENLITH_PROFILE_STEP="TEXT"
/// records only the steps whose names hold that text, still taken after all the steps before them.
class ProfilerControl {
public:
    ProfilerControl()
    {
        const QStringList paths = qEnvironmentVariable("QUENLITH_PROFILE_CONTROL").split(u',');
        if (paths.size() != 2)
            return;
        m_control.setFileName(paths[0]);
        m_ack.setFileName(paths[1]);
        if (!m_control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !m_ack.open(QIODevice::ReadOnly))
            qFatal("the profiler's control files do not open");
    }

    void send(QByteArrayView command)
    {
        if (!m_control.isOpen())
            return;
        m_control.write(command.toByteArray() + '\n');
        // The profiler answers "ack" once it has done it; a buffered read would wait for more than that.
        char answer[8];
        (void)::read(m_ack.handle(), answer, sizeof answer);
    }

private:
    QFile m_control;
    QFile m_ack;
};

ProfilerControl& profiler()
{
    static ProfilerControl control;
    return control;
}

/// The step being timed; empty between steps.
QString timedStep;

/// Times one step: from before `work` until the window has drawn a frame begun after it, and `settle` more of real
/// time for whatever the step left to the following frames.
Bench::Stretch timed(Account& account, const QString& step, const std::function<void()>& work,
                     std::chrono::milliseconds settle = 0ms)
{
    static const QString profiled = qEnvironmentVariable("QUENLITH_PROFILE_STEP");
    const bool profiles = step.contains(profiled);
    if (profiles)
        profiler().send("enable");
    timedStep = step;
    account.watchdog.begin(step);
    work();
    account.drawn();
    if (settle > 0ms)
        Bench::idle(settle);
    const Bench::Stretch longest = account.watchdog.longest();
    timedStep.clear();
    if (profiles)
        profiler().send("disable");
    return longest;
}

void wheel(Account& account, QQuickItem& list, int notches)
{
    const QPointF centre = list.mapToScene(QPointF(list.width() / 2, list.height() / 2));
    for (int n = 0; n < std::abs(notches); ++n) {
        QWheelEvent event(centre, account.window().mapToGlobal(centre), QPoint(), QPoint(0, notches < 0 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&account.window(), &event);
    }
}

/// Where the scroll bar's handle is, in the window: as drawn, at least its least size, which on a long list is more
/// than its share of the list.
QPointF handleOf(QQuickItem& bar)
{
    const double position = bar.property("visualPosition").toDouble();
    const double size = bar.property("visualSize").toDouble();
    return bar.mapToScene(QPointF(bar.width() / 2, (position + size / 2) * bar.height()));
}

/// Drags the scroll bar's handle from where it is to `to` (0 the top, 1 the bottom) in `steps`, each drawn; the
/// longest stretch of any.
Bench::Stretch dragScrollBar(Account& account, QQuickItem& list, const QString& step, double to, int steps)
{
    QQuickItem* bar = Account::scrollBarOf(list);
    if (!bar)
        qFatal("the list has no scroll bar");
    QPointF at = handleOf(*bar);
    const QPointF end = bar->mapToScene(QPointF(bar->width() / 2, to * bar->height()));
    Bench::Stretch slowest =
        timed(account, step, [&] { QTest::mousePress(&account.window(), Qt::LeftButton, {}, at.toPoint()); });
    for (int n = 1; n <= steps; ++n) {
        const QPointF next = at + (end - at) * (double(n) / steps);
        slowest |= timed(account, step, [&] { QTest::mouseMove(&account.window(), next.toPoint()); });
    }
    slowest |= timed(account, step, [&] { QTest::mouseRelease(&account.window(), Qt::LeftButton, {}, end.toPoint()); });
    return slowest;
}

/// End or Home, pressed on the list as a user does.
void jump(Account& account, QQuickItem& list, bool toEnd)
{
    list.forceActiveFocus();
    QTest::keyClick(&account.window(), toEnd ? Qt::Key_End : Qt::Key_Home);
}

void type(Account& account, Bench::FrameTable& table, const QString& step, const QString& text)
{
    Bench::Stretch slowest;
    for (const QChar c : text)
        slowest |= timed(account, step, [&] { QTest::keyClick(&account.window(), c.toLatin1()); });
    table.add(step, account.people, slowest);
}

/// The rows that exist in a list, shown or kept aside for reuse: the most seen on each page and scale.
std::map<std::pair<QString, int>, qsizetype> mostRows;

void countRows(Account& account, const QString& page, QQuickItem& list)
{
    const qsizetype rows = list.property("contentItem").value<QQuickItem*>()->childItems().size();
    qsizetype& most = mostRows[{page, account.people}];
    most = std::max(most, rows);
}

/// The steps on a long list: both ends, small steps, wheel bursts and the scroll bar dragged across it.
void scrollSteps(Account& account, Bench::FrameTable& table, IGTab tab)
{
    account.show(tab);
    QQuickItem* list = account.list();
    if (!list)
        qFatal("the page has no list");
    const QString page = titleOf(tab);
    table.add(page + u": End"_s, account.people,
              timed(
                  account, page, [&] { jump(account, *list, true); }, 100ms));
    table.add(page + u": Home"_s, account.people,
              timed(
                  account, page, [&] { jump(account, *list, false); }, 100ms));

    Bench::Stretch step;
    for (int n = 0; n < 20; ++n)
        step |=
            timed(account, page, [&] { list->setProperty("contentY", list->property("contentY").toDouble() + 120); });
    table.add(page + u": a scroll step"_s, account.people, step);

    Bench::Stretch burst;
    for (int n = 0; n < 6; ++n)
        burst |= timed(
            account, page, [&] { wheel(account, *list, 8); }, 150ms);
    table.add(page + u": a wheel burst"_s, account.people, burst);

    jump(account, *list, false);
    account.drawn();
    Bench::Stretch drag = dragScrollBar(account, *list, page, 1, 40);
    drag |= dragScrollBar(account, *list, page, 0, 40);
    table.add(page + u": the scroll bar dragged across"_s, account.people, drag);
    countRows(account, page, *list);
}

/// The steps to time: those whose name holds one of these texts, every one when there are none.
QStringList onlySteps;

/// Whether to take `steps`, the name of a step or the part that a group of them shares.
bool wanted(const QString& steps)
{
    return onlySteps.isEmpty() || std::ranges::any_of(onlySteps, [&steps](const QString& only) {
               return steps.contains(only, Qt::CaseInsensitive) || only.contains(steps, Qt::CaseInsensitive);
           });
}

/// A key in the search of Followers, then in the palette.
void typeKeys(Account& account, Bench::FrameTable& table)
{
    account.show(IGTab::followers);
    QTest::keyClick(&account.window(), Qt::Key_F, Qt::ControlModifier);
    account.drawn();
    type(account, table, u"A key in the search"_s, u"user_0001"_s);
    QTest::keyClick(&account.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&account.window(), Qt::Key_Backspace);
    account.drawn();
    Bench::idle(300ms);
    QTest::keyClick(&account.window(), Qt::Key_K, Qt::ControlModifier);
    account.drawn();
    type(account, table, u"A key in the palette"_s, u"user_0001"_s);
    QTest::keyClick(&account.window(), Qt::Key_Escape);
    account.drawn();
}

/// One run of every step.
void runSteps(Account& account, Bench::FrameTable& table, int& nextDay)
{
    for (const IGTab tab : allCases<IGTab>()) {
        if (tab == IGTab::settings || !wanted(u"Opening "_s + titleOf(tab)))
            continue;
        account.app().go(int(tab == IGTab::activity ? IGTab::settings : IGTab::activity));
        account.drawn();
        Bench::idle(200ms);
        const QString step = u"Opening "_s + titleOf(tab);
        table.add(step, account.people,
                  timed(
                      account, step, [&] { account.app().go(int(tab)); }, 300ms));
    }

    for (const IGTab tab : {IGTab::history, IGTab::lost, IGTab::followers}) {
        if (wanted(titleOf(tab) + u": "_s))
            scrollSteps(account, table, tab);
    }

    if (wanted(u"A key in the"_s))
        typeKeys(account, table);

    for (const IGTab tab : {IGTab::followers, IGTab::history}) {
        if (!wanted(u"Opening the person sheet over "_s + titleOf(tab)))
            continue;
        account.show(tab);
        const QString person = generatedUsername(account.moved + 7);
        table.add(u"Opening the person sheet over "_s + titleOf(tab), account.people,
                  timed(
                      account, u"person sheet"_s, [&] { account.app().setPerson(person); }, 300ms));
        account.app().setPerson({});
        account.drawn();
    }

    for (const IGTab tab : {IGTab::followers, IGTab::history}) {
        if (!wanted(u"Switching the language on "_s + titleOf(tab)))
            continue;
        account.show(tab);
        IGLocalization& localization = account.services().localization;
        // Named before the switch, which renames the page.
        const QString step = u"Switching the language on "_s + titleOf(tab);
        table.add(step, account.people,
                  timed(
                      account, step, [&] { localization.setLanguage(IGLanguage::pt); }, 300ms));
        localization.setLanguage(IGLanguage::en);
        account.drawn();
        Bench::idle(300ms);
    }

    // Each run adds snapshots, so that this comes last.
    for (const IGTab tab : {IGTab::overview, IGTab::insights, IGTab::followers, IGTab::history}) {
        if (!wanted(u"A new snapshot arriving on "_s + titleOf(tab)))
            continue;
        account.show(tab);
        const int day = nextDay++;
        const int shift = account.moved + day;
        const QList<IGSnapshot> arriving{snapshotFrom(march(day), {shift, account.people + shift - 1},
                                                      {3 * account.moved, account.people + 3 * account.moved - 1})};
        table.add(u"A new snapshot arriving on "_s + titleOf(tab), account.people,
                  timed(
                      account, u"new snapshot"_s,
                      [&] { addSnapshots(account.clock, account.services().store, arriving); }, 300ms));
    }
}

/// What the scripting engine's collector marks in each of its runs, read from the statistics that it logs once they
/// are asked for before the engine is made.
namespace Collector {

/// How many objects each run marked, and the step that it fell in.
std::vector<std::pair<qsizetype, QString>> runs;
QtMessageHandler passOn = nullptr;

void take(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (qstrcmp(context.category, "qt.qml.gc.allocatorStats") != 0) {
        passOn(type, context, text);
        return;
    }
    static const QRegularExpression count(u"(\\d+) objects marked"_s);
    if (const QRegularExpressionMatch match = count.match(text); match.hasMatch())
        runs.emplace_back(match.captured(1).toLongLong(), timedStep);
}

void listen()
{
    QLoggingCategory::setFilterRules(u"qt.qml.gc.allocatorStats.debug=true"_s);
    passOn = qInstallMessageHandler(take);
}

/// How many objects a run of the collector started now marks.
qsizetype markedNow(Account& account)
{
    qmlEngine(&account.window())->collectGarbage();
    return runs.empty() ? -1 : runs.back().first;
}

} // namespace Collector

/// The objects in the tree under `object`, itself included: the items under an item and the objects that it owns.
qsizetype objectsUnder(QObject* object)
{
    QSet<QObject*> seen{object};
    QList<QObject*> todo{object};
    while (!todo.isEmpty()) {
        QObject* next = todo.takeLast();
        QList<QObject*> below = next->children();
        if (auto* item = qobject_cast<QQuickItem*>(next))
            below.append(QList<QObject*>(item->childItems().cbegin(), item->childItems().cend()));
        for (QObject* child : below) {
            if (!seen.contains(child)) {
                seen.insert(child);
                todo.append(child);
            }
        }
    }
    return seen.size();
}

/// The parts of the window that hold at least `least` objects, the largest first at each level, indented by depth.
void reportParts(QQuickItem& item, qsizetype least, int depth)
{
    QList<std::pair<qsizetype, QQuickItem*>> parts;
    // The smaller parts told by their kind, as a list's rows are: how many, how many hidden, and their objects. A row
    // that a list keeps aside for reuse is not hidden, only left out of the drawing.
    std::map<QString, std::array<qsizetype, 3>> smaller;
    for (QQuickItem* child : item.childItems()) {
        const qsizetype objects = objectsUnder(child);
        if (objects >= least) {
            parts.append({objects, child});
        } else {
            auto& [count, hidden, total] = smaller[QString::fromLatin1(child->metaObject()->className())];
            ++count;
            hidden += !child->isVisible();
            total += objects;
        }
    }
    for (const auto& [kind, figures] : smaller) {
        if (figures[2] >= least)
            Bench::report(u"%1%2 of %3%4"_s.arg(QString(depth * 2, u' '), kind.section(u"_QML"_s, 0, 0))
                              .arg(figures[0])
                              .arg(figures[1] > 0 ? u" (%1 hidden)"_s.arg(figures[1]) : QString()),
                          double(figures[2]), "");
    }
    std::ranges::sort(parts, std::greater{}, &std::pair<qsizetype, QQuickItem*>::first);
    for (const auto& [objects, child] : parts) {
        QString name = QString::fromLatin1(child->metaObject()->className()).section(u"_QML"_s, 0, 0);
        if (!child->objectName().isEmpty())
            name += u" \""_s + child->objectName() + u'"';
        Bench::report(QString(depth * 2, u' ') + name + (child->isVisible() ? u""_s : u" (hidden)"_s), double(objects),
                      "");
        reportParts(*child, least, depth + 1);
    }
}

/// How many objects the scripting engine's collector marks at each run, and which parts of the window hold the
/// objects: each run marks every object that lives, so that its length grows with all that the window keeps.
void benchCensus()
{
    Collector::listen();
    Account account(100'000);
    Bench::heading("The collector's runs and the window's objects at 100,000 followers");
    Bench::report(u"Objects marked once the window shows"_s, double(Collector::markedNow(account)), "");
    Bench::report(u"  objects in the window"_s, double(objectsUnder(account.window().contentItem())), "");
    const size_t runsBefore = Collector::runs.size();
    Bench::FrameTable table;
    int nextDay = 15;
    onlySteps = {u"Opening"_s};
    runSteps(account, table, nextDay);
    // The steps that the collector fell in: where it runs follows from what was made before, run after run.
    Bench::report(u"Runs while every page opened once"_s, double(Collector::runs.size() - runsBefore), "");
    for (size_t run = runsBefore; run < Collector::runs.size(); ++run) {
        const auto& [marked, step] = Collector::runs[run];
        Bench::report(u"  marked in %1"_s.arg(step.isEmpty() ? u"no step"_s : step), double(marked), "");
    }
    Bench::report(u"Objects marked once every page has opened"_s, double(Collector::markedNow(account)), "");
    Bench::report(u"  objects in the window"_s, double(objectsUnder(account.window().contentItem())), "");
    Bench::heading("The window's parts of at least 300 objects");
    reportParts(*account.window().contentItem(), 300, 0);
}

void benchFrames(int runs, const QList<int>& scales, const QString& saveTo)
{
    Bench::FrameTable table;
    for (const int people : scales) {
        Account account(people);
        table.noteLoad(people);
        int nextDay = 15;
        for (int run = 0; run < runs; ++run) {
            runSteps(account, table, nextDay);
            table.noteLoad(people);
        }
    }
    table.print(u"Each step, %1 runs at each scale"_s.arg(runs), QStringLiteral(FRAMES_BASELINE));
    Bench::heading("The rows that exist in a list after a jump, shown or kept aside for reuse: the most");
    for (const auto& [key, rows] : mostRows)
        Bench::report(u"%1 at %2"_s.arg(key.first).arg(key.second), double(rows), "");
    if (!saveTo.isEmpty() && !table.save(saveTo))
        std::fprintf(stderr, "frames_bench: could not write %s\n", qPrintable(saveTo));
}

/// The process's memory told apart, in MB: what it holds of its own and read in from files, and of the allocator's
/// heap what is in use and what it keeps free.
struct MemoryParts {
    double own = 0;
    double files = 0;
    double heapInUse = 0;
    double heapFree = 0;

    static MemoryParts now()
    {
        MemoryParts parts;
        QFile file(u"/proc/self/status"_s);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                const double megabytes = line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024.0;
                if (line.startsWith("RssAnon:"))
                    parts.own = megabytes;
                else if (line.startsWith("RssFile:"))
                    parts.files = megabytes;
            }
        }
        const struct mallinfo2 heap = mallinfo2();
        parts.heapInUse = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
        parts.heapFree = double(heap.fordblks) / (1024.0 * 1024.0);
        return parts;
    }

    QString text() const
    {
        return u"own %1 MB, files %2 MB; heap in use %3 MB, kept free %4 MB"_s.arg(own, 0, 'f', 0)
            .arg(files, 0, 'f', 0)
            .arg(heapInUse, 0, 'f', 0)
            .arg(heapFree, 0, 'f', 0);
    }
};

/// Minutes of scrolling back and forth over every list: the longest stretch, and the memory before and after.
void benchSoak(std::chrono::seconds length)
{
    Account account(100'000);
    const QList<IGTab> lists{IGTab::history, IGTab::lost,   IGTab::gained,    IGTab::notBack,
                             IGTab::fans,    IGTab::mutual, IGTab::followers, IGTab::following};
    // One pass first, so that what every page makes once is made before the memory is read.
    for (const IGTab tab : lists)
        account.show(tab);
    const double beforeSheet = Bench::residentMegabytes();
    // The person sheet too, once: the first makes its profile browser's page. The web session's engine, which reads in
    // some 45 MB of its library and keeps it for as long as the session lives, whatever is scrolled, was started by
    // the window after its first frame, and so is in the memory from the soak's beginning.
    account.app().setPerson(generatedUsername(account.moved));
    account.drawn();
    Bench::idle(2s);
    account.app().setPerson({});
    account.drawn();
    Bench::idle(500ms);
    const double before = Bench::residentMegabytes();
    const MemoryParts partsBefore = MemoryParts::now();
    const double filesBefore = Bench::fileBackedMegabytes();
    const double loadBefore = Bench::loadAverage();

    SoakEndpoint endpoint(account);
    endpoint.start();
    double slowest = 0;
    double slowestOwn = 0;
    QString slowestStep;
    int frames = 0;
    int missed = 0;
    const auto note = [&](const QString& step, const Bench::Stretch& stretch) {
        ++frames;
        missed += stretch.wall > Bench::FrameTable::missedMilliseconds;
        if (stretch.wall > slowest)
            slowest = stretch.wall, slowestStep = step;
        slowestOwn = std::max(slowestOwn, stretch.own);
    };
    QElapsedTimer elapsed;
    elapsed.start();
    int passes = 0;
    // The first pass makes the rows, pools and caches that scrolling needs at all; what grows after it would grow on.
    double afterFirstPass = 0;
    // Two passes at least, however loaded the machine: the growth after the first is the figure that tells.
    while (passes < 2 || elapsed.elapsed() < std::chrono::milliseconds(length).count()) {
        for (const IGTab tab : lists) {
            account.show(tab);
            QQuickItem* list = account.list();
            if (!list)
                continue;
            const QString page = titleOf(tab);
            // Where the first passes take memory and where they give it back, page by page.
            const auto noteMemory = [&](const char* after) {
                if (passes < 2)
                    std::fprintf(stderr, "  soak: %s, %s: %.0f MB: %s\n", qPrintable(page), after,
                                 Bench::residentMegabytes(), qPrintable(MemoryParts::now().text()));
            };
            noteMemory("shown");
            for (int n = 0; n < 25; ++n)
                note(page + u", wheel"_s, timed(account, page, [&] { wheel(account, *list, 6); }));
            note(page + u", End"_s, timed(account, page, [&] { jump(account, *list, true); }));
            for (int n = 0; n < 25; ++n)
                note(page + u", wheel"_s, timed(account, page, [&] { wheel(account, *list, -6); }));
            note(page + u", Home"_s, timed(account, page, [&] { jump(account, *list, false); }));
            note(page + u", scroll bar"_s, dragScrollBar(account, *list, page, 1, 30));
            note(page + u", scroll bar"_s, dragScrollBar(account, *list, page, 0, 30));
            noteMemory("scrolled");
            note(page + u", person"_s, timed(account, page, [&] {
                     account.app().setPerson(generatedUsername(account.moved + passes * 13 + 1));
                 }));
            account.app().setPerson({});
            account.drawn();
            noteMemory("person");
        }
        ++passes;
        if (passes == 1)
            afterFirstPass = Bench::residentMegabytes();
        std::fprintf(stderr, "  soak: pass %d, %.0f MB\n", passes, Bench::residentMegabytes());
    }
    endpoint.stop();
    const double after = Bench::residentMegabytes();
    const double filesAfter = Bench::fileBackedMegabytes();
    const MemoryParts partsAfter = MemoryParts::now();
    malloc_trim(0);
    const double trimmed = Bench::residentMegabytes();

    Bench::heading(qPrintable(u"A soak: %1 s of scrolling over every list at 100,000 followers"_s.arg(length.count())));
    Bench::report(u"Passes over the %1 lists"_s.arg(lists.size()), passes, "");
    Bench::report(u"Steps timed"_s, frames, "");
    Bench::report(u"  beyond %1 ms"_s.arg(Bench::FrameTable::missedMilliseconds), missed, "", 0);
    Bench::report(u"The longest stretch (%1)"_s.arg(slowestStep), slowest, "ms", Bench::FrameTable::missedMilliseconds);
    Bench::report(u"The most that the main thread itself ran in one stretch"_s, slowestOwn, "ms",
                  Bench::FrameTable::missedMilliseconds);
    // Where the soak began is before its first person sheet: the target is told from there.
    Bench::report(u"Memory before the first person sheet"_s, beforeSheet, "MB");
    Bench::report(u"Memory after"_s, after, "MB");
    Bench::report(u"  growth"_s, 100 * (after - beforeSheet) / beforeSheet, "%", 10);
    Bench::report(u"Memory once the first person sheet has made its browser"_s, before, "MB");
    Bench::report(u"  growth from there to the end"_s, 100 * (after - before) / before, "%");
    // The web session's engine, started with the window, reads in tens of MB of its library: told apart here from
    // what the lists hold.
    Bench::report(u"  read in from libraries and files, before"_s, filesBefore, "MB");
    Bench::report(u"  read in from libraries and files, after"_s, filesAfter, "MB");
    Bench::report(u"  its own, before"_s, partsBefore.own, "MB");
    Bench::report(u"  its own, after"_s, partsAfter.own, "MB");
    Bench::report(u"  the allocator's heap in use, before"_s, partsBefore.heapInUse, "MB");
    Bench::report(u"  the allocator's heap in use, after"_s, partsAfter.heapInUse, "MB");
    Bench::report(u"  kept free by the allocator, before"_s, partsBefore.heapFree, "MB");
    Bench::report(u"  kept free by the allocator, after"_s, partsAfter.heapFree, "MB");
    Bench::report(u"Memory after the first pass"_s, afterFirstPass, "MB");
    Bench::report(u"  growth from there to the end"_s, 100 * (after - afterFirstPass) / afterFirstPass, "%", 10);
    Bench::report(u"  after, once the allocator has given back what it holds free"_s, trimmed, "MB");
    Bench::report(u"Load before"_s, loadBefore, "");
    Bench::report(u"Load after"_s, Bench::loadAverage(), "");
    endpoint.report();
}

} // namespace

/// Arguments: "frames", "soak" or neither for both, or "census"; "--runs N", "--soak SECONDS", "--scale PEOPLE" to time
/// the steps at that scale alone, "--only A|B" to time only the steps whose names hold one of these, "--save FILE" to
/// keep the table for a later run to stand beside.
int main(int argc, char** argv)
{
    prepareWebEngine();
    const QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const auto option = [&arguments](const QString& name, const QString& fallback) {
        const qsizetype at = arguments.indexOf(name);
        if (at < 0 || at + 1 >= arguments.size())
            return fallback;
        const QString value = arguments[at + 1];
        arguments.remove(at, 2);
        return value;
    };
    const int runs = option(u"--runs"_s, u"3"_s).toInt();
    const QString soak = option(u"--soak"_s, u"180"_s);
    const QString saveTo = option(u"--save"_s, {});
    const int scale = option(u"--scale"_s, u"0"_s).toInt();
    onlySteps = option(u"--only"_s, {}).split(u'|', Qt::SkipEmptyParts);
    const QList<int> scales = scale > 0 ? QList<int>{scale} : QList<int>{100'000, 200'000};
    if (arguments.contains(u"census"_s)) {
        benchCensus();
        return EXIT_SUCCESS;
    }
    if (arguments.isEmpty() || arguments.contains(u"frames"_s))
        benchFrames(runs, scales, saveTo);
    if (arguments.contains(u"soak"_s)) {
        benchSoak(std::chrono::seconds(soak.toInt()));
    } else if (arguments.isEmpty()) {
        // The soak reads the memory of a process of its own, which no earlier fixture has used.
        std::fflush(stdout);
        return QProcess::execute(QCoreApplication::applicationFilePath(), {u"soak"_s, u"--soak"_s, soak});
    }
    return EXIT_SUCCESS;
}
