/*
 * Measures how tracked accounts behave at their largest: ten accounts, each with 7,500 rows,
 * profiles and events. They are saved to the test application's folder first, since everything
 * after reads from there: the plain load, an engine built just for the timing, and the
 * application's own engine, whose accounts feed the detail and card models. Between the figures it
 * counts account files that changed on disk and resets of the feed. The bounds are only printed as
 * met or missed; a failed save or a load that does not finish throws instead.
 */
#include "Bench.h"
#include "Core/JsonWriter.h"
#include "Instagram/Tracked/IGTrackedDiff.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Tracked/TrackedFolder.h"
#include "Platform/Web/WebEngine.h"
#include "Views/Tracked/IGTrackedCardModel.h"
#include "Views/Tracked/IGTrackedDetailModel.h"
#include "support/App/TestApp.h"
#include "support/TestClock.h"

#include <QApplication>
#include <QDirIterator>

namespace {

constexpr int listSize = 7'500;
constexpr int accountCount = 10;

// Two lists overlap wherever their ranges do, with the same names and keys. `list(0)` holds 0 to
// 7,499 and `list(100)` holds 100 to 7,599, so they share 7,400 rows.
QList<IGAccount> list(int first)
{
    QList<IGAccount> accounts;
    for (int number = first; number < first + listSize; ++number)
        accounts.append(
            {u"account.%1"_s.arg(number, 6, 10, QChar(u'0')), std::nullopt, QString::number(5'000'000 + number)});
    return accounts;
}

/// A tracked account at the limit: a full following list, a profile for each of its rows, and one read that saw the
/// whole list change.
IGTrackedAccount bigAccount(int index, Instant now)
{
    IGTrackedAccount account{.id = uuidString(QUuid::createUuid()),
                             .username = u"big.%1"_s.arg(index),
                             .addedAt = now - 24h * (index + 1),
                             .following = list(0),
                             .followingAt = now,
                             .followingComplete = true,
                             .followingReads = 3,
                             .lastCheck = now};
    // The loop fills only `profiles` and `events`, so the list it walks stays as it is. All 7,500
    // events carry the same two times, which makes them the changes of a single read.
    for (const IGAccount& row : *account.following) {
        account.profiles.insert(row.username, IGProfile{.username = row.username,
                                                        .pk = row.pk,
                                                        .fullName = u"Name of "_s + row.username,
                                                        .firstSeen = now,
                                                        .lastSeen = now});
        account.events.append({IGTrackedEvent::Kind::followed, row.username, row.pk, now, now - 24h});
    }
    return account;
}

} // namespace

int main(int argc, char** argv)
{
    // The variable is set before the web engine is prepared and the application built, so that
    // both find it. Qt WebEngine has to be set up before the application object exists.
    qputenv("QUENLITH_HEADLESS", "1");
    prepareWebEngine();
    const QApplication application(argc, argv);
    TestApp app;
    const Instant now = app.clock.now();
    const TrackedFolder folder(app.paths.file(u"tracked"_s));
    QList<IGTrackedAccount> accounts;
    for (int index = 0; index < accountCount; ++index) {
        accounts.append(bigAccount(index, now));
        if (!folder.save(accounts.last()))
            throw std::runtime_error("could not write");
    }

    Bench::heading("Tracked accounts at 7,500 accounts a list");
    Bench::report(u"Saving one account with its list, profiles and events, on the main thread"_s,
                  Bench::millisecondsOf([&] { (void)folder.save(accounts.first()); }, 5), "ms");
    Bench::report(u"Reading and decoding %1 such accounts, with nothing to rewrite"_s.arg(accountCount),
                  Bench::millisecondsOf([&] { (void)folder.load(); }, 3), "ms");

    // The engine reads its folder on a worker; the window goes on meanwhile.
    const auto modifiedTimes = [&folder] {
        // One entry joins a file's path with its modification time to the millisecond, so a
        // rewritten file gives an entry that was not there before. Sorting removes the directory's
        // own order, which is not fixed.
        QStringList times;
        for (QDirIterator files(folder.path(), QDir::Files); files.hasNext();)
            times.append(files.next() + QFileInfo(files.filePath()).lastModified().toString(Qt::ISODateWithMs));
        times.sort();
        return times;
    };
    // Taken after the saves and loads above, which therefore do not count, and before
    // `app.services()` is first called.
    const QStringList before = modifiedTimes();
    const Services& services = app.services();
    const TrackedContext context{app.clock,          app.random,       services.settings, services.downloadLog,
                                 services.directory, services.journal, services.web};
    double untilLoaded = 0;
    double longestStall = 0;
    {
        // The meter starts before the engine is built, so the work of its constructor on the main
        // thread counts too. The block ends the engine's life before the files are looked at
        // again.
        const Bench::StallMeter meter;
        QElapsedTimer timer;
        timer.start();
        const IGTrackedSync engine(context, folder.path(), false);
        // The accounts are counted only once the engine says that it has loaded, since `||` stops
        // at a wait that ran out.
        if (!waitUntil([&engine] { return engine.isLoaded(); }, 120s) || engine.accounts().size() != accountCount)
            throw std::runtime_error("the accounts did not load");
        untilLoaded = double(timer.nsecsElapsed()) / 1e6;
        longestStall = meter.longestMilliseconds();
    }
    Bench::report(u"Starting the engine over them: until they are loaded, on the worker"_s, untilLoaded, "ms");
    Bench::report(u"Longest time the main thread is busy meanwhile"_s, longestStall, "ms", 20);
    const QStringList after = modifiedTimes();
    // Counts files that are new or have a new time. A file that has vanished leaves no entry in
    // `after` and is not counted.
    const auto rewritten =
        std::ranges::count_if(after, [&before](const QString& entry) { return !before.contains(entry); });
    Bench::report(u"Account files rewritten at that start"_s, double(rewritten), "files", 0);

    // Against the stored rows 0 to 7,499, this read lacks 0 to 99 and adds 7,500 to 7,599.
    const QList<IGAccount> current = list(100);
    Bench::report(u"Reconciling a read with 100 accounts in and 100 out"_s,
                  Bench::millisecondsOf(
                      [&] { (void)IGTrackedDiff::reconcile(accounts.first().following, 3, current, current, 2); }, 5),
                  "ms");

    // The application has an engine of its own, and the ID below is taken from its first account,
    // so it has to be loaded by then.
    if (!waitUntil([&services] { return services.tracked.isLoaded(); }, 120s))
        throw std::runtime_error("the application's accounts did not load");
    IGTrackedDetailModel detail;
    detail.attach(app.services());
    const QString id = app.services().tracked.accounts().first().id;
    // Clearing the ID first makes each of the three runs open the account afresh instead of
    // setting the ID it already has. The clearing is part of the time.
    Bench::report(u"Opening the detail of an account whose last read brought 7,500 changes"_s,
                  Bench::millisecondsOf(
                      [&] {
                          detail.setAccountID({});
                          detail.setAccountID(id);
                      },
                      3),
                  "ms", 50);
    Bench::report(u"The feed's rows after that"_s, detail.rows()->count(), "rows");

    // A running read moves its progress at every page: the card and the detail follow it, and nothing regroups.
    IGTrackedCardModel card;
    card.setAccountID(id);
    card.attach(app.services());
    // Counting starts only now, after the detail was opened, so the rows that opening brought in
    // are left out.
    int resets = 0;
    QObject::connect(detail.rows(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QObject::connect(detail.rows(), &QAbstractItemModel::rowsInserted, [&resets] { ++resets; });
    IGTrackedSync& tracked = app.services().tracked;
    // Slots connected directly run inside the `emit` and are timed with it; the figure is the
    // median of 25 emissions.
    Bench::report(u"One step of a read's progress, with that card and that detail shown"_s,
                  Bench::millisecondsOf([&] { emit tracked.progressChanged(); }, 25), "ms", 1);
    // Delivers what the steps queued, so that a regrouping put off to the event loop is still
    // counted below.
    QCoreApplication::processEvents();
    Bench::report(u"The feed regrouped by those steps"_s, resets, "times", 0);
    return EXIT_SUCCESS;
}
