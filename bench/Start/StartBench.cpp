#include "App/QuenlithApp.h"
#include "App/Shell/Shell.h"
#include "Bench.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Desktop/SystemDesktop.h"
#include "Platform/SystemClock.h"
#include "Platform/Web/WebEngine.h"
#include "Platform/Web/WebProfile.h"
#include "Views/Base/ViewEngine.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <map>

#include <pthread.h>

namespace {

using namespace std::chrono_literals;

constexpr int runs = 5;
constexpr double mostEmptyMilliseconds = 400;
constexpr double mostNumbersMilliseconds = 1000;

/// On the clock that every process on the machine shares, so that a parent can time its child's start.
double nowMilliseconds()
{
    return double(std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count())
           / 1e3;
}

/// The main thread, whichever thread marks a step: the first frame is marked on the render thread.
const pthread_t mainThread = pthread_self();

/// The time that the main thread has spent on a core, which a busy machine stretches far less than the wall's.
double mainThreadMilliseconds()
{
    clockid_t clock{};
    timespec time{};
    if (pthread_getcpuclockid(mainThread, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return 0;
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// What a child tells its parent: a step of its start, when it ended, and the main thread's time on a core until then.
void mark(const char* step)
{
    std::printf("mark %s %.3f %.3f\n", step, nowMilliseconds(), mainThreadMilliseconds());
    std::fflush(stdout);
}

/// Marks the moment when the window is first on the screen, as it happens.
class ExposureMark : public QObject {
public:
    explicit ExposureMark(QWindow* window)
    {
        window->installEventFilter(this);
        if (window->isExposed())
            seen();
    }

    bool isSeen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            seen();
        return false;
    }

private:
    void seen()
    {
        if (!m_seen)
            mark("exposed");
        m_seen = true;
    }

    bool m_seen = false;
};

/// Sleeps in the event loop until `condition` holds, looking again at each event and at least every 5 ms. A timed
/// `processEvents` would not sleep: it returns at once when nothing is pending, and the loop then kept a core busy
/// beside the start that it timed.
void waitFor(const std::function<bool()>& condition)
{
    QTimer tick;
    tick.start(5);
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// Lets the window run on for a while, as the program does. What the start left to be written for the next one, such
/// as the graphics driver's compiled shaders, is written on threads that a process ending at once would stop.
void runOn()
{
    const double until = nowMilliseconds() + 1000;
    waitFor([until] { return nowMilliseconds() >= until; });
}

/// The program's start until its services run over the data folder `home`, each step marked; then `rest`.
int startTheServices(int argc, char** argv, const QString& home, const std::function<void(QuenlithApp&)>& rest)
{
    mark("main");
    // The engine reports how it was set up as it starts, in every run.
    QLoggingCategory::setFilterRules(u"qt.webenginecontext=false"_s);
    prepareWebEngine(WebGraphics::Later);
    mark("web");
    QApplication application(argc, argv);
    mark("application");

    SystemClock clock;
    Random random;
    SystemDesktop desktop;
    QuenlithApp app(Environment{.paths = IGPaths::under(home),
                                .service = ServiceAddress::instagram(),
                                .clock = clock,
                                .random = random,
                                .desktop = desktop,
                                .updates = UpdateSource::ofThisBuild(),
                                .mcpPort = 0});
    mark("services");
    rest(app);
    return 0;
}

/// The steps of the program's own start: the services, then the window, its first frame, and the first frame drawn
/// once the history has loaded.
void showAsTheProgramDoes(QuenlithApp& app)
{
    const InstagramStore& store = app.services().store;
    // Before the window's models connect, so that the mark comes before they take the insights in.
    QObject::connect(&store, &InstagramStore::insightsChanged, [&store] {
        if (store.isLoaded())
            mark("loaded");
    });
    // The window starts the web session's engine once it has drawn its first frame.
    WebProfile& web = app.services().web.profile();
    QObject::connect(&web, &WebProfile::started, [] { mark("webEngine"); });
    Shell shell(app.services());
    mark("shell");
    QQuickWindow* window = shell.mainWindow();
    const ExposureMark exposure(window);
    int frames = 0;
    // The numbers are drawn by the first frame whose scene was taken from the items once the insights had come: a
    // frame already under way when they came was taken before. The main thread waits while the scene is taken.
    std::atomic<bool> syncedLoaded = false;
    std::atomic<bool> numbersDrawn = false;
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [&] { syncedLoaded = syncedLoaded || store.isLoaded(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (++frames == 1)
                mark("frame");
            if (!numbersDrawn && syncedLoaded) {
                numbersDrawn = true;
                mark("numbers");
            }
        },
        Qt::DirectConnection);
    waitFor([&] { return numbersDrawn.load() && web.isStarted(); });
    runOn();
}

/// The same window's start taken apart, one step after the other where the program overlaps some: type, the QML
/// engine, the graphics driver, compiling the window, making it, and showing it.
void showInParts(QuenlithApp& app)
{
    const QFont inter(u"Inter"_s);
    (void)QFontMetricsF(inter).horizontalAdvance(u"Followers 1,234"_s);
    (void)QFontDatabase::families();
    mark("fonts");
    ViewEngine engine(app.services());
    mark("engine");
    shareWebGraphics();
    mark("graphics");
    QQmlComponent component(&engine, QUrl(u"qrc:/qml/Quenlith/Shell/MainWindow.qml"_s));
    waitFor([&component] { return !component.isLoading(); });
    if (!component.isReady())
        qFatal("%s", qPrintable(component.errorString()));
    mark("compiled");
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window)
        qFatal("the main window is no window");
    mark("created");
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] {
        if (!drawn)
            mark("frame");
        drawn = true;
    });
    const ExposureMark exposure(window);
    window->show();
    waitFor([&drawn] { return drawn; });
    runOn();
}

/// For each step of a child's start, one figure a run.
using Steps = std::map<QString, std::vector<double>>;

/// When each step ended, from the child's launch, and how long its main thread had been on a core by then.
struct Timings {
    Steps wall;
    Steps mainThread;
    /// The wall's figures of the first start, which found no caches of an earlier one: not among the runs.
    std::map<QString, double> first;
};

/// Runs a child once and then `runs` times, and times each of its steps. The first start is the one after an
/// installation: the graphics driver has compiled none of the window's shaders yet, and keeps them for the starts
/// that follow. It is timed apart.
Timings timeChildren(const QStringList& arguments)
{
    Timings timings;
    for (int run = -1; run < runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double launched = nowMilliseconds();
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(120'000) || child.exitCode() != 0)
            qFatal("a start did not end");
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 4 || words[0] != "mark")
                continue;
            const QString step = QString::fromUtf8(words[1]);
            if (run < 0) {
                timings.first[step] = words[2].toDouble() - launched;
                continue;
            }
            timings.wall[step].push_back(words[2].toDouble() - launched);
            timings.mainThread[step].push_back(words[3].toDouble());
        }
    }
    return timings;
}

double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double worstOf(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::ranges::max(values);
}

/// Each run's time from the step before `step` to `step`.
std::vector<double> ownShares(const Steps& steps, const QString& step, const QString& previous)
{
    std::vector<double> own = steps.at(step);
    if (previous.isEmpty())
        return own;
    const std::vector<double>& before = steps.at(previous);
    for (size_t run = 0; run < own.size() && run < before.size(); ++run)
        own[run] -= before[run];
    return own;
}

/// Each step's own share, the median of the runs, in the order in which the steps come: on the wall's clock, and
/// the main thread's time on a core, which shows a step's own cost on a machine that others keep busy.
void reportSteps(const Timings& timings, const QStringList& order, const std::map<QString, QString>& titles)
{
    std::printf("    %-72s %10s %14s\n", "", "wall", "main thread");
    QString previous;
    for (const QString& step : order) {
        if (!timings.wall.contains(step))
            continue;
        std::printf("    %-72s %7.1f ms %11.1f ms\n", qPrintable(titles.at(step)),
                    medianOf(ownShares(timings.wall, step, previous)),
                    medianOf(ownShares(timings.mainThread, step, previous)));
        previous = step;
    }
    std::fflush(stdout);
}

const std::map<QString, QString> stepTitles{
    {u"main"_s, u"launch, until main() (loading the libraries)"_s},
    {u"web"_s, u"preparing the web engine"_s},
    {u"application"_s, u"the application object and the display"_s},
    {u"services"_s, u"the services"_s},
    {u"fonts"_s, u"the type: finding and measuring Inter"_s},
    {u"engine"_s, u"the QML engine and its singletons"_s},
    {u"graphics"_s, u"the graphics driver and the context that web pages share"_s},
    {u"compiled"_s, u"loading the window's QML and its imports"_s},
    {u"created"_s, u"making the window's items"_s},
    {u"shell"_s, u"the window: the QML engine, its QML, its items, the tray"_s},
    {u"exposed"_s, u"until the window is on the screen"_s},
    {u"frame"_s, u"its first frame drawn (the scene graph, glyphs and icons)"_s},
};

void benchStart(const QString& title, const QString& home, bool isLarge)
{
    Bench::heading(qPrintable(title));
    const double loadBefore = Bench::loadAverage();
    const Timings timings = timeChildren({u"--child"_s, u"whole"_s, home});
    const Steps& steps = timings.wall;
    const std::vector<double>& frame = steps.at(u"frame"_s);
    Bench::report(u"Until the window's first frame, median of %1 starts"_s.arg(runs), medianOf(frame), "ms",
                  isLarge ? std::nullopt : std::optional(mostEmptyMilliseconds));
    Bench::report(u"  the slowest"_s, worstOf(frame), "ms");
    Bench::report(u"  the first start after an installation, before the shaders are kept"_s,
                  timings.first.at(u"frame"_s), "ms");
    std::vector<double> numbers = steps.at(u"numbers"_s);
    for (size_t run = 0; run < numbers.size(); ++run)
        numbers[run] -= frame[run];
    if (isLarge) {
        Bench::report(u"From the window's first frame until the history's numbers are drawn"_s, medianOf(numbers), "ms",
                      mostNumbersMilliseconds);
        Bench::report(u"  the slowest"_s, worstOf(numbers), "ms");
        Bench::report(u"  the first start after an installation"_s,
                      timings.first.at(u"numbers"_s) - timings.first.at(u"frame"_s), "ms");
        // The load runs on a worker from the services on, beside the window's making.
        Bench::report(u"  the history's reading and insights, from the services on"_s,
                      medianOf(ownShares(steps, u"loaded"_s, u"services"_s)), "ms");
        Bench::report(u"  from the insights' arrival until they are drawn"_s,
                      medianOf(ownShares(steps, u"numbers"_s, u"loaded"_s)), "ms");
    }
    // The web session's engine is started by the window after its first frame; its helper processes are forked from
    // this one, whose size it then has.
    Bench::report(u"From the window's first frame until the web session's engine has started"_s,
                  medianOf(ownShares(steps, u"webEngine"_s, u"frame"_s)), "ms");
    Bench::report(u"  the main thread's time on a core meanwhile"_s,
                  medianOf(ownShares(timings.mainThread, u"webEngine"_s, u"frame"_s)), "ms");
    reportSteps(timings, {u"main"_s, u"web"_s, u"application"_s, u"services"_s, u"shell"_s, u"exposed"_s, u"frame"_s},
                stepTitles);
    // The history loads on a worker from the services on, beside the window's making.
    if (!isLarge) {
        std::printf("  The same start taken apart, each step's median:\n");
        reportSteps(timeChildren({u"--child"_s, u"parts"_s, home}),
                    {u"main"_s, u"web"_s, u"application"_s, u"services"_s, u"fonts"_s, u"engine"_s, u"graphics"_s,
                     u"compiled"_s, u"created"_s, u"exposed"_s, u"frame"_s},
                    stepTitles);
    }
    std::printf("  load while it ran: %.1f, then %.1f\n", loadBefore, Bench::loadAverage());
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList arguments = [argc, argv] {
        QStringList list;
        for (int index = 1; index < argc; ++index)
            list.append(QString::fromLocal8Bit(argv[index]));
        return list;
    }();
    if (arguments.size() == 3 && arguments[0] == u"--child")
        return startTheServices(argc, argv, arguments[2],
                                arguments[1] == u"parts" ? showInParts : showAsTheProgramDoes);

    const QApplication application(argc, argv);
    const auto wanted = [&arguments](const QString& name) { return arguments.isEmpty() || arguments.contains(name); };
    if (wanted(u"empty"_s)) {
        const TestFolders empty;
        benchStart(u"Start-up with an empty history"_s, empty.home.path(), false);
    }
    if (wanted(u"large"_s)) {
        // About 484 MB of snapshots.json: 24 snapshots of 100,000 followers and 100,000 following.
        const TestFolders large;
        writeHistory(large.paths,
                     generateHistory({.snapshots = 24, .followers = 100'000, .following = 100'000, .churn = 0.02}));
        const double megabytes = double(QFileInfo(large.paths.file(u"snapshots.json"_s)).size()) / 1e6;
        benchStart(u"Start-up with a history of %1 MB"_s.arg(megabytes, 0, 'f', 0), large.home.path(), true);
    }
    return EXIT_SUCCESS;
}
