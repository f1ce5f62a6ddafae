/*
 * Measures what keeping a checkpoint costs while a followers list of some 100,000 accounts is
 * downloaded. The page answers are built as JSON beforehand and fed in order to one growing
 * `Download`; the last 20 are timed one by one, from taking the page in to the end of its awaited
 * write. The same checkpoint is then written directly on the main thread, stamped with the real
 * time, written again and loaded back. The order matters, because each figure is taken on the
 * checkpoint that the earlier pages filled.
 */
#include "Bench.h"
#include "Instagram/Sync/CheckpointFiles.h"
#include "support/TestClock.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

constexpr int followerCount = 100'000;
constexpr int pageSize = 48;
constexpr int measuredPages = 20;

// The leading number makes each page's cursor differ: the first page ends with the cursor for 48,
// the second with the one for 96.
QString cursorAfter(int count)
{
    return QString::number(count) + u"+QVFEQ2pZ="_s;
}

/// A page of the followers list as the service sends it.
QByteArray pageBody(int first)
{
    QJsonArray users;
    for (int number = first; number < first + pageSize; ++number) {
        // The sum needs 64 bits, as 40,000,000,000 is beyond a 32-bit int.
        const QString id = QString::number(40'000'000'000LL + number);
        users.append(QJsonObject{
            {u"pk"_s, id},
            {u"pk_id"_s, id},
            {u"id"_s, id},
            {u"username"_s, u"follower.%1"_s.arg(number, 6, 10, QChar(u'0'))},
            {u"full_name"_s, u"Follower Número %1"_s.arg(number)},
            {u"is_private"_s, number % 3 == 0},
            {u"is_verified"_s, number % 97 == 0},
            {u"has_anonymous_profile_picture"_s, false},
            {u"profile_pic_id"_s, id + u"_"_s + id},
            {u"profile_pic_url"_s,
             u"https://photos.example/v/t51.2885-19/%1_n.jpg?stp=dst-jpg_s150x150&_nc_ht=photos.example&oh=00_AYA"_s
                 .arg(id)},
        });
    }
    return QJsonDocument(QJsonObject{{u"users"_s, users},
                                     {u"next_max_id"_s, cursorAfter(first + pageSize)},
                                     {u"status"_s, u"ok"_s}})
        .toJson(QJsonDocument::Compact);
}

struct Download {
    IGSyncCheckpoint checkpoint{.uid = u"1000"_s, .phase = u"followers"_s};
    int page = 0;

    int read() const { return int(checkpoint.followers.size()); }

    /// What the downloader does on the main thread between an answer and its checkpoint's write.
    void takePage(const QByteArray& body)
    {
        const QJsonObject answer = QJsonDocument::fromJson(body).object();
        std::optional<IGSyncPage> rows = IGSyncPage::fromRows(answer.value(u"users").toArray(), Instant());
        // `addPage` is given the whole list of cursors, so the new one goes onto a copy first. The
        // page number is raised before the call: the first page counts as 1.
        QStringList cursors = checkpoint.cursors;
        cursors.append(answer.value(u"next_max_id").toString());
        ++page;
        checkpoint.addPage(u"followers", std::move(*rows), cursors.last(), page, cursors, Instant());
    }
};

// `main` is no coroutine and cannot `co_await`, so it waits here until the task is ready, for at
// most 120 s.
void awaitReal(QCoro::Task<Result<>>& task)
{
    if (!waitUntil([&task] { return task.isReady(); }, 120s))
        throw std::runtime_error("the write took too long");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    CheckpointFiles files(folder.path());
    Download download;
    download.checkpoint.options.scope = IGImportScope::followers;

    QList<QByteArray> bodies;
    for (int first = 0; first < followerCount; first += pageSize)
        bodies.append(pageBody(first));
    // At 48 a page, 100,000 accounts take 2,084 pages, and as the last is full too, 100,032
    // accounts. The first 2,064 pages bring in 99,072 of them before any timing starts.
    const qsizetype unmeasured = bodies.size() - measuredPages;
    for (qsizetype page = 0; page < unmeasured; ++page)
        download.takePage(bodies[page]);

    Bench::heading("Checkpoints of a download at 100,000 followers");
    std::vector<double> steps;
    double longestStall = 0;
    double longestWrite = 0;
    for (qsizetype page = unmeasured; page < bodies.size(); ++page) {
        const Bench::StallMeter meter;
        QElapsedTimer timer;
        timer.start();
        download.takePage(bodies[page]);
        // A QCoro task starts at once, so the step includes whatever `write` does before it first
        // suspends.
        auto written = files.write(download.checkpoint, {});
        steps.push_back(double(timer.nsecsElapsed()) / 1e6);
        awaitReal(written);
        // The timer has run since before `takePage`, so this figure spans the page taken in as
        // well as the write.
        longestWrite = std::max(longestWrite, double(timer.nsecsElapsed()) / 1e6);
        longestStall = std::max(longestStall, meter.longestMilliseconds());
        if (!written.operator co_await().await_resume())
            throw std::runtime_error("the write failed");
    }
    std::ranges::sort(steps);
    Bench::report(u"A page taken in and its write begun, on the main thread (median of %1)"_s.arg(measuredPages),
                  steps[steps.size() / 2], "ms");
    Bench::report(u"Longest time the main thread is busy around a checkpoint (%1 accounts)"_s.arg(download.read()),
                  longestStall, "ms", 20);
    Bench::report(u"Longest checkpoint write, on the worker, awaited before the next request"_s, longestWrite, "ms");
    Bench::report(
        u"The same write made on the main thread, for comparison"_s,
        Bench::millisecondsOf([&] { (void)IGMCPDisk::write(download.checkpoint, files.path(IGImportScope::both)); }, 3),
        "ms");

    // The pages were added with a default `Instant`. The checkpoint now gets the real time, and
    // `loadLater` below is handed that same time.
    download.checkpoint.updatedAt = toInstant(QDateTime::currentDateTimeUtc());
    auto written = files.write(download.checkpoint, {});
    awaitReal(written);
    QElapsedTimer timer;
    timer.start();
    const Bench::StallMeter meter;
    auto loading = files.loadLater(download.checkpoint.updatedAt, {});
    if (!waitUntil([&loading] { return loading.isReady(); }, 120s))
        throw std::runtime_error("the load took too long");
    const double loadTime = double(timer.nsecsElapsed()) / 1e6;
    const double loadStall = meter.longestMilliseconds();
    const auto loaded = loading.operator co_await().await_resume();
    // Comparing the counts keeps a load that brought back nothing from being reported as a fast
    // one.
    if (loaded.value(IGImportScope::followers).followers.size() != download.read())
        throw std::runtime_error("the checkpoint did not load");
    Bench::report(u"Loading that checkpoint at start-up, on the worker"_s, loadTime, "ms");
    Bench::report(u"Longest time the main thread is busy meanwhile"_s, loadStall, "ms");
    return EXIT_SUCCESS;
}
