/*
 * Measures how long a large follower history takes to load, edit and save, how much memory the
 * load needs, and whether photos slow down the reading of a ZIP export. The loads run in child
 * processes: the program starts itself again with --load, and the child prints its figures for the
 * parent to parse. A Python script and a plain synced file copy, timed on the same history, give
 * the baselines from which several limits derive. Failures throw, so that a broken run is not
 * reported as a fast one.
 */
#include "Bench.h"
#include "Instagram/History/IGParser.h"
#include "Instagram/History/InstagramStore.h"
#include "Platform/Files.h"
#include "support/History/Exports.h"
#include "support/History/Histories.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int snapshotCount = 100;
constexpr int followerCount = 50'000;
constexpr int followingCount = 1'000;
constexpr int zipFollowers = 100'000;
constexpr qint64 photoBytes = qint64(1) << 30;

/// Loads the history and computes its insights, as the application does at start-up.
constexpr auto pythonScript = R"(
import json, resource, sys, time
start = time.perf_counter()
with open(sys.argv[1]) as file:
    history = json.load(file)
history.sort(key=lambda snapshot: (snapshot["date"], snapshot["importedAt"]))
previous = None
changes = 0
for snapshot in history:
    followers = {account["username"] for account in snapshot["followers"]}
    following = {account["username"] for account in snapshot["following"]}
    if previous:
        changes += len(followers - previous[0]) + len(previous[0] - followers)
        changes += len(following - previous[1]) + len(previous[1] - following)
    previous = (followers, following)
elapsed = time.perf_counter() - start
print(elapsed * 1000, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024, changes)
)";

// Reads one memory figure of this process from the kernel, which gives it in kB: "VmRSS:   2000
// kB" becomes 2000 and is returned as 2,048,000. The field has to include its colon, or the number
// would not parse; an absent field gives 0.
qint64 statusBytes(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// Waits by the real clock and not by the TestClock, as the store's loading and saving are real
// work. A store that hangs ends the run after ten minutes.
void awaitReal(const std::function<bool()>& isDone)
{
    if (!waitUntil(isDone, 600s))
        throw std::runtime_error("the store took too long");
}

void settleReal(const InstagramStore& store)
{
    // The shared pointer lets a copyable std::function hold the move-only task, which so lives as
    // long as it is polled.
    const auto settled = std::make_shared<QCoro::Task<>>(store.whenSettled({}));
    awaitReal([settled] { return settled->isReady(); });
}

/// In a process of its own, so that its memory is the store's alone: milliseconds, peak bytes, bytes afterwards.
int loadOnly(const QString& home)
{
    const IGPaths paths = IGPaths::under(home);
    TestClock clock;
    QElapsedTimer timer;
    timer.start();
    InstagramStore store(paths, clock);
    // The timer started before the constructor, and the load goes on after it returns, so the time
    // covers both.
    awaitReal([&store] { return store.isLoaded(); });
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    // A history without changes to show would make the load look quick; the exit code makes the
    // parent throw instead.
    if (store.insights()->changes.size() < 2)
        return EXIT_FAILURE;
    // Let the worker free what the load no longer needs.
    settleReal(store);
    QThread::msleep(200);
    // loadOnceInChild() splits this line at single spaces and wants exactly three figures, so
    // nothing else may go to standard output. VmHWM is the highest memory use so far, VmRSS the
    // use at this moment, after the pause.
    std::printf("%f %lld %lld\n", milliseconds, statusBytes("VmHWM:"), statusBytes("VmRSS:"));
    return EXIT_SUCCESS;
}

struct Load {
    double milliseconds = 0;
    double peakBytes = 0;
    double afterBytes = 0;
};

Load loadOnceInChild(const QString& home)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--load"_s, home});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    // A child that did not start is caught as well: its empty output splits into one empty item,
    // not three.
    if (child.exitCode() != 0 || figures.size() != 3)
        throw std::runtime_error("the load failed");
    return {figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble()};
}

/// The run of median time out of three.
Load loadInChild(const QString& home)
{
    std::vector<Load> runs;
    for (int run = 0; run < 3; ++run)
        runs.push_back(loadOnceInChild(home));
    // Whole runs are sorted, so the memory figures returned come from the same run as the median
    // time and are not medians themselves.
    std::ranges::sort(runs, {}, &Load::milliseconds);
    return runs[1];
}

// Runs the script on the same file. The script takes its own time, which leaves out the
// interpreter's start-up, while its peak memory is that of the whole process. Its third figure,
// the count of changes, is not passed on, and afterBytes stays 0.
Load python(const QString& file, const QString& folder)
{
    const QString script = folder + u"/load.py"_s;
    writeFile(script, pythonScript);
    QProcess child;
    child.start(u"python3"_s, {script, file});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || figures.size() != 3)
        throw std::runtime_error("python3 failed: " + child.readAllStandardError().toStdString());
    return {figures[0].toDouble(), figures[1].toDouble(), 0};
}

/// Read the file and write a copy, synced, as a baseline for a save.
double plainCopy(const QString& from, const QString& to)
{
    return Bench::millisecondsOf(
        [&] {
            const QByteArray bytes = readFile(from);
            QFile copy(to);
            copy.open(QIODevice::WriteOnly | QIODevice::Truncate);
            copy.write(bytes);
            // Empties QFile's buffer into the kernel first, since fsync only forces out what the
            // kernel already has.
            copy.flush();
            ::fsync(copy.handle());
        },
        3);
}

// Writes a generated history under `home` and returns the path of its JSON file, which the Python
// baseline and the plain copy read directly.
QString historyIn(const QString& home, int snapshots)
{
    const IGPaths paths = IGPaths::under(home);
    writeHistory(paths,
                 generateHistory(
                     {.snapshots = snapshots, .followers = followerCount, .following = followingCount, .churn = 0.01}));
    return paths.file(u"snapshots.json"_s);
}

void benchLoad(const QString& folder)
{
    Bench::heading("History of 100 snapshots of 50,000 followers, 1 % churn");
    const QString home = folder + u"/hundred"_s;
    const QString file = historyIn(home, snapshotCount);
    const double fileBytes = double(QFileInfo(file).size());
    Bench::report(u"File size"_s, fileBytes / 1e6, "MB");

    std::vector<Load> pythonRuns;
    for (int run = 0; run < 3; ++run)
        pythonRuns.push_back(python(file, folder));
    std::ranges::sort(pythonRuns, {}, &Load::milliseconds);
    const Load baseline = pythonRuns[1];
    Bench::report(u"Python: json.load and the set differences"_s, baseline.milliseconds, "ms");
    Bench::report(u"Python: peak memory / file size"_s, baseline.peakBytes / fileBytes, "x");

    const Load load = loadInChild(home);
    // The limit moves with the machine: if Python takes 4,000 ms, the load may take 1,000 ms. The
    // next line states the same limit as a ratio.
    Bench::report(u"Load and compute insights"_s, load.milliseconds, "ms", baseline.milliseconds * 0.25);
    Bench::report(u"  as a share of Python's time"_s, load.milliseconds / baseline.milliseconds, "x", 0.25);
    Bench::report(u"Peak memory / file size"_s, load.peakBytes / fileBytes, "x", 0.75);
    Bench::report(u"Memory after the load / file size"_s, load.afterBytes / fileBytes, "x", 0.35);

    Bench::heading("Twice the snapshots");
    const QString twiceHome = folder + u"/twice"_s;
    historyIn(twiceHome, 2 * snapshotCount);
    const Load twice = loadInChild(twiceHome);
    Bench::report(u"Load and compute insights of 200 snapshots"_s, twice.milliseconds, "ms");
    // Time that grows in step with the history gives 2 here; 2.2 leaves a tenth for noise, while
    // quadratic growth would come out near 4.
    Bench::report(u"  over that of 100"_s, twice.milliseconds / load.milliseconds, "x", 2.2);
    QDir(twiceHome).removeRecursively();

    Bench::heading("Add, re-date and remove one snapshot, saved");
    // Measured before the store opens, so that the store's own work does not slow the baseline.
    const double copy = plainCopy(file, folder + u"/copy.json"_s);
    QFile::remove(folder + u"/copy.json"_s);
    Bench::report(u"Plain copy of the file with fsync"_s, copy, "ms");

    TestClock clock;
    InstagramStore store(IGPaths::under(home), clock);
    awaitReal([&store] { return store.isLoaded(); });
    const IGSnapshot latest = *store.latest();
    IGSnapshot added = latest;
    added.id = QUuid::createUuid();
    // A day after the latest, so that the new snapshot becomes the newest one.
    added.date = latest.date + 24h;
    added.importedAt = added.date;
    // Dropping the names that end in 7 gives the new snapshot losses to compare, where a plain
    // copy of the latest would have none.
    added.followers =
        latest.followers.filtered([](const IGAccount& account) { return !account.username.endsWith(u'7'); });

    // Times a change until the store has settled, so the save counts as well as the call. The
    // limit is three plain copies: 200 ms for a copy allows 600 ms. The stall meter runs alongside
    // and catches a change that is quick overall but holds up the main thread.
    const auto measure = [&](const QString& what, const std::function<void()>& change) {
        const Bench::StallMeter stalls;
        const double milliseconds = Bench::millisecondsOf([&] {
            change();
            settleReal(store);
        });
        Bench::report(what, milliseconds, "ms", copy * 3);
        Bench::report(u"  longest stretch on the main thread"_s, stalls.longestMilliseconds(), "ms", 50);
    };
    // Declared outside the measured lambda so that the task outlives it.
    std::shared_ptr<QCoro::Task<int>> adding;
    measure(u"Add one snapshot"_s, [&] { adding = std::make_shared<QCoro::Task<int>>(store.add({added}, true, {})); });
    // This and the removal find the snapshot by its id, so they depend on the addition having
    // settled and must stay in this order.
    measure(u"Re-date one snapshot"_s, [&] { store.updateDate(added.id, added.date + 1h); });
    measure(u"Remove one snapshot"_s, [&] { store.remove(added.id); });
}

void benchZip(const QString& folder)
{
    Bench::heading("ZIP export of 100,000 followers");
    std::vector<IGAccount> accounts;
    for (int number = 0; number < zipFollowers; ++number)
        accounts.push_back(
            {.username = generatedUsername(number), .since = at("2020-01-01T00:00:00Z") + number * 1min});
    const QList<ZipEntry> lists{
        {"connections/followers_and_following/followers_1.json", followersJson(accounts)},
        {"connections/followers_and_following/following.json",
         followingJson(IGAccountList(accounts).picked(std::vector<qsizetype>{0, 1, 2, 3, 4}))},
    };
    const QString bare = folder + u"/bare.zip"_s;
    writeZip(bare, lists);

    QList<ZipEntry> withPhotos = lists;
    const QByteArray photo(8 << 20, 'p');
    // 128 photos of 8 MiB make up the 1 GiB. Inserting in the middle keeps the followers' list
    // first and the other list last, so that all the photos lie between the two files the parser
    // needs.
    for (qint64 written = 0, number = 0; written < photoBytes; written += photo.size(), ++number)
        withPhotos.insert(withPhotos.size() / 2, {"media/posts/photo_" + QByteArray::number(number) + ".jpg", photo});
    const QString heavy = folder + u"/photos.zip"_s;
    writeZip(heavy, withPhotos);
    Bench::report(u"Archive with the photos"_s, double(QFileInfo(heavy).size()) / 1e6, "MB");

    TestClock clock;
    const IGParser parser(IGImportScope::both, clock);
    const auto timeOf = [&parser](const QString& path) {
        return Bench::millisecondsOf(
            [&] {
                // Keeps an archive that fails to read from being timed as a fast one.
                if (!parser.snapshot(path))
                    throw std::runtime_error("the archive did not read");
            },
            5);
    };
    const double plain = timeOf(bare);
    const double photos = timeOf(heavy);
    Bench::report(u"Read without photos"_s, plain, "ms");
    Bench::report(u"Read with 1 GB of photos"_s, photos, "ms");
    // Photos may add a fifth at most: 100 ms without them allows 120 ms with them. Reading through
    // the gigabyte would show up here.
    Bench::report(u"  with over without"_s, photos / plain, "x", 1.2);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Has to come before the benchmarks: a child that missed this branch would run them itself and
    // start children of its own.
    if (arguments.size() == 3 && arguments[1] == u"--load")
        return loadOnly(arguments[2]);

    const QTemporaryDir folder;
    benchLoad(folder.path());
    benchZip(folder.path());
    return EXIT_SUCCESS;
}
