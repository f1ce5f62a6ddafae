/*
 * Measures the profile directory and the list queries without any window: lookups, counters and
 * prefetch at two sizes, then searching and sorting, then saving and loading. Each section fills a
 * Crowd of its own, so the sections do not depend on one another. Delayed work runs when the
 * crowd's clock is moved on, while the figures are real time. Sums such as `found` and `kept`
 * gather results from the measured work, and the program aborts if they stay at 0. Within
 * benchSaving the order of steps matters, since each builds on the files and counts left by the
 * one before.
 */
#include "Bench.h"
#include "Core/IGDiskWriter.h"
#include "Core/IGScroll.h"
#include "Core/SettingsKeys.h"
#include "Instagram/People/IGListQuery.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Platform/HttpClient.h"
#include "support/Service/StandInService.h"
#include "support/TestHome.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr int manyProfiles = 100'000;
constexpr int fewProfiles = 1'000;
// The prefetch measurement ends once at least this many photos are saved, at either size, so both
// do about the same work.
constexpr int photosPerPass = 150;
constexpr double mostMilliseconds = 50;

// The accents are needed: the search for "jose" finds José only if names are folded before they
// are compared.
const std::array firstNames{u"Ana"_s,   u"José"_s,   u"Maria"_s, u"João"_s,  u"Érica"_s, u"Lucas"_s, u"Zoe"_s,
                            u"Pedro"_s, u"Álvaro"_s, u"Bea"_s,   u"Chloé"_s, u"Item"_s,  u"Luísa"_s, u"Rafael"_s};
const std::array syllables{u"sil"_s, u"va"_s,  u"li"_s,  u"ma"_s,  u"sou"_s, u"za"_s,  u"con"_s,
                           u"cei"_s, u"ção"_s, u"mül"_s, u"ler"_s, u"ng"_s,  u"bri"_s, u"en"_s,
                           u"ro"_s,  u"cha"_s, u"tei"_s, u"xei"_s, u"ra"_s,  u"do"_s};

/// Names as varied as a real audience's: most are unique, and some end in a number.
QString inventedName(QRandomGenerator& generator)
{
    QString name = firstNames[generator.bounded(int(firstNames.size()))] + u' ';
    // The upper bound is exclusive, so a surname has two to four syllables.
    for (int n = generator.bounded(2, 5); n > 0; --n)
        name += syllables[generator.bounded(int(syllables.size()))];
    // Raises the first letter after the first space, so "Ana silva" becomes "Ana Silva". The index
    // is valid because at least two syllables were added.
    name[name.indexOf(u' ') + 1] = name[name.indexOf(u' ') + 1].toUpper();
    if (generator.bounded(5) == 0)
        name += u' ' + QString::number(generator.bounded(100));
    return name;
}

/// Counts the times that a file is put in place, as an atomic write does. Only the rename counts: the write's
/// descriptor is closed after it, under the file's own name.
class WriteCounter {
public:
    WriteCounter(const QString& folder, QString name)
        : m_fd(inotify_init1(IN_NONBLOCK))
        , m_name(std::move(name))
    {
        // Watches the folder, not the file: a rename puts a new file under the name, and a watch
        // on the old one would not follow it.
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~WriteCounter() { ::close(m_fd); }

    // Drains the queued events and returns the total since construction, not the number since the
    // last call. A caller that wants the later writes must subtract the earlier ones.
    int count()
    {
        // The bytes are read in place as inotify_event, so the buffer needs that type's alignment.
        alignas(inotify_event) char buffer[64 * 1024];
        for (qsizetype length; (length = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (qsizetype offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                // Events without a name have a `len` of 0 and must not have their name read.
                // Otherwise the name is padded with zero bytes, and fromUtf8 stops at the first.
                m_count += event->len > 0 && QString::fromUtf8(event->name) == m_name ? 1 : 0;
                // Events vary in size: the 16-byte header plus `len`. For "profiles.json", padded
                // to 16 bytes, the next event begins 32 bytes on.
                offset += qsizetype(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    int m_fd;
    QString m_name;
    int m_count = 0;
};

/// A directory over a data folder of its own, filled with invented accounts whose photos the stand-in serves.
struct Crowd : TestFolders {
    explicit Crowd(int size)
    {
        // Switched off before the directory exists, so that taking in profiles starts no downloads
        // during other measurements. Sections that need the prefetch enable it themselves.
        settings.set(Keys::igPrefetchAvatars, false);
        // Seeded with the size, so a crowd of the same size draws the same names and numbers in
        // every run.
        QRandomGenerator generator(size);
        for (int n = 0; n < size; ++n) {
            // `n` keeps usernames and ids unique even where the random part repeats. costsAt
            // relies on ids running from 1,000,000 without gaps. Every ninth profile has no full
            // name, which gives the queries missing data to handle.
            IGProfile profile{
                .username = u"user.%1_%2"_s.arg(n).arg(generator.bounded(1000)),
                .pk = QString::number(1'000'000 + n),
                .fullName = n % 9 == 0 ? std::nullopt : std::optional(inventedName(generator)),
                .isPrivate = n % 3 == 0,
                .isVerified = n % 50 == 0,
                .picURL = standIn.address().url(u"/photos/s150x150/%1.jpg"_s.arg(n + 1)).toString(),
                .followerCount = generator.bounded(1'000'000),
                .firstSeen = clock.now() - std::chrono::minutes(n),
                .lastSeen = clock.now() - std::chrono::minutes(generator.bounded(size)),
            };
            // Uses the profile's username, so a query can match account and profile, and must
            // therefore come before the profile is moved from below.
            accounts.push_back(
                {.username = profile.username, .since = clock.now() - std::chrono::hours(generator.bounded(10'000))});
            profiles.append(std::move(profile));
        }
        // Made over an empty folder; the sections call ingest themselves, so that they can time it
        // or leave it out.
        directory.emplace(paths, settings, clock, random, http, writer, scroll);
    }

    // The directory goes first, while the settings, the writer and the client that it was built
    // with still exist.
    ~Crowd() { directory.reset(); }

    Settings settings{paths.settingsFile};
    StandInService standIn{clock};
    IGDiskWriter writer;
    HttpClient http{clock};
    IGScroll scroll{clock};
    QList<IGProfile> profiles;
    std::vector<IGAccount> accounts;
    // Optional, so that it can be made after the settings are set, and so that benchSaving can
    // drop it and load it again from disk.
    std::optional<IGProfileDirectory> directory;
};

// Turns the time of the whole loop into nanoseconds for one call: 100,000 calls in 20 ms are 20 *
// 1e6 / 100,000 = 200 ns. The small cost of calling through std::function is included.
double nanosecondsEach(int count, const std::function<void(int)>& work)
{
    return Bench::millisecondsOf(
               [&] {
                   for (int n = 0; n < count; ++n)
                       work(n);
               },
               5)
           * 1e6 / count;
}

// The first three are nanoseconds for one call; the prefetch is in milliseconds for one photo.
struct Costs {
    double lookupByID;
    double scanForID;
    double counters;
    double prefetchPerPhoto;
};

/// What a lookup, the counters and a prefetch cost for each item at this number of profiles.
Costs costsAt(int size)
{
    Crowd crowd(size);
    crowd.directory->ingest(crowd.profiles);
    Costs costs{};
    int found = 0;
    // The remainder keeps the ids within the crowd: both sizes get 100,000 lookups, and at 1,000
    // profiles each id is asked for 100 times.
    costs.lookupByID = nanosecondsEach(100'000, [&](int n) {
        found += crowd.directory->usernameForPK(QString::number(1'000'000 + n % size)) ? 1 : 0;
    });
    // What a lookup would cost without its index.
    costs.scanForID = nanosecondsEach(20, [&](int n) {
        // Takes ids from the last one backwards, so `size` must be at least the 20 calls made.
        // forEach has no early end here, so each call costs a full pass wherever the match lies.
        const QString pk = QString::number(1'000'000 + size - 1 - n);
        crowd.directory->profiles().forEach([&](const IGProfile& profile) { found += profile.pk == pk ? 1 : 0; });
    });
    qint64 sum = 0;
    costs.counters = nanosecondsEach(
        1'000'000, [&](int) { sum += crowd.directory->cachedAvatarCount() + crowd.directory->avatarTotal(); });
    if (found == 0 || sum == 0)
        qFatal("nothing was measured");

    QElapsedTimer timer;
    timer.start();
    crowd.directory->prefetch().setEnabled(true);
    // The 24 hours are a limit on the crowd's clock, not on real time, which `timer` measures.
    if (!crowd.clock.runUntil([&] { return crowd.directory->cachedAvatarCount() >= photosPerPass; }, 24h))
        qFatal("the prefetch stopped early");
    // Divides by the photos really saved, since more than photosPerPass may have arrived when the
    // condition is checked.
    costs.prefetchPerPhoto = double(timer.nsecsElapsed()) / 1e6 / crowd.directory->cachedAvatarCount();
    crowd.directory->cancelPrefetch();
    return costs;
}

void benchIndexes()
{
    Bench::heading("Indexes and counters: the cost of one at 100,000 profiles over that at 1,000");
    // Comparing two sizes on the same machine gives limits that do not depend on its speed, so the
    // ratios carry limits and the single costs none.
    const Costs few = costsAt(fewProfiles);
    const Costs many = costsAt(manyProfiles);
    Bench::report(u"lookup by id at 1,000 profiles"_s, few.lookupByID, "ns");
    Bench::report(u"lookup by id at 100,000 profiles"_s, many.lookupByID, "ns");
    // An index, not a scan: a scan costs 100 times as much at 100 times the profiles. An index of 100,000 outgrows the
    // processor's caches, which alone makes each lookup a few times dearer than among 1,000.
    Bench::report(u"  ratio"_s, many.lookupByID / few.lookupByID, "x", 10);
    Bench::report(u"  a scan of 100,000 profiles instead, for comparison"_s, many.scanForID, "ns");
    Bench::report(u"cachedAvatarCount and avatarTotal at 1,000 profiles"_s, few.counters, "ns");
    Bench::report(u"cachedAvatarCount and avatarTotal at 100,000 profiles"_s, many.counters, "ns");
    Bench::report(u"  ratio"_s, many.counters / few.counters, "x", 2);
    Bench::report(u"prefetch, each photo at 1,000 profiles"_s, few.prefetchPerPhoto, "ms");
    Bench::report(u"prefetch, each photo at 100,000 profiles"_s, many.prefetchPerPhoto, "ms");
    Bench::report(u"  ratio"_s, many.prefetchPerPhoto / few.prefetchPerPhoto, "x", 2);
}

void benchLists()
{
    Crowd crowd(manyProfiles);
    crowd.directory->ingest(crowd.profiles);
    // Built once, outside the timing, so the figures hold the queries alone.
    const IGAccountList accounts(crowd.accounts);
    const IGProfileTable& profiles = crowd.directory->profiles();

    Bench::heading("Search, filter and sort of a list of 100,000 accounts");
    qsizetype kept = 0;
    // Fields that a query does not name keep their defaults, so the single cases below each show
    // the cost of one search, filter or sort.
    const auto time = [&](const QString& what, const IGListQuery& query) {
        Bench::report(what, Bench::millisecondsOf([&] { kept += query.apply(accounts, profiles).size(); }, 5), "ms",
                      mostMilliseconds);
    };
    time(u"search \"jose\" (folded names)"_s, {.search = u"jose"_s});
    time(u"search \"user.1\""_s, {.search = u"user.1"_s});
    time(u"filter: private"_s, {.kind = IGKindFilter::privateOnly});
    time(u"filter: no data yet"_s, {.kind = IGKindFilter::unknown});
    for (const IGSort sort : allCases<IGSort>())
        time(u"sort: "_s + titleOf(sort), {.sort = sort});
    time(u"search \"a\", public, sorted by name"_s,
         {.search = u"a"_s, .kind = IGKindFilter::publicOnly, .sort = IGSort::name});
    if (kept == 0)
        qFatal("nothing was kept");
}

void benchSaving()
{
    Crowd crowd(manyProfiles);
    int signalsSent = 0;
    QObject::connect(&*crowd.directory, &IGProfileDirectory::changed, [&] { ++signalsSent; });
    // Anything still waiting to be written goes out before the counter starts, so that it is not
    // taken for a write of the batch.
    crowd.writer.flush();
    WriteCounter writes(crowd.paths.base, u"profiles.json"_s);

    Bench::heading("Taking in and saving 100,000 profiles");
    const double ingest = Bench::millisecondsOf([&] { crowd.directory->ingest(crowd.profiles); });
    // Moves the clock on so that a delayed save comes due; the flush then has it on disk before
    // the writes are counted.
    crowd.clock.runFor(10s);
    crowd.writer.flush();
    Bench::report(u"ingest of a batch of 100,000 on the main thread"_s, ingest, "ms");
    Bench::report(u"  change signals for that batch"_s, signalsSent, "", 1);
    Bench::report(u"  writes of profiles.json for that batch"_s, writes.count(), "", 1);

    // A debounced save, as after a downloaded photo.
    IGProfile changed = crowd.profiles[17];
    changed.followerCount = 7;
    crowd.directory->upsert(changed);
    double save = 0;
    {
        const Bench::StallMeter stall;
        crowd.clock.advance(2s);
        // Read before the flush, so that waiting for the disk does not count as main thread work
        // of the save.
        save = stall.longestMilliseconds();
    }
    crowd.writer.flush();
    Bench::report(u"debounced save: main thread busy"_s, save, "ms", mostMilliseconds);
    // The counter's total includes the batch's single write, which is taken off here.
    Bench::report(u"  writes of profiles.json"_s, writes.count() - 1, "", 1);

    // Marks every second profile as having its current photo saved, 50,000 in all, without
    // downloading or writing any image here.
    for (int n = 0; n < manyProfiles; n += 2) {
        IGProfile withPhoto = *crowd.directory->profile(crowd.profiles[n].username);
        withPhoto.cachedPicID = withPhoto.picKey();
        crowd.directory->upsert(withPhoto);
    }
    // Leaves the prefetch enabled but with its pass cancelled, so that clearAvatars is timed
    // without downloads beside it and the next pass can still start.
    crowd.directory->prefetch().setEnabled(true);
    crowd.directory->cancelPrefetch();
    const double clear = Bench::millisecondsOf([&] { crowd.directory->clearAvatars(); });
    Bench::report(u"clearAvatars with 50,000 saved photos: main thread busy"_s, clear, "ms", mostMilliseconds);
    double firstPass = 0;
    {
        const Bench::StallMeter stall;
        crowd.directory->prefetchAvatars();
        // The pass need not have begun when prefetchAvatars returns, so the meter runs on until it
        // has a total.
        if (!waitUntil([&] { return crowd.directory->prefetch().total() > 0; }))
            qFatal("no pass began");
        firstPass = stall.longestMilliseconds();
    }
    Bench::report(u"  the next prefetch pass, until it begins: main thread busy"_s, firstPass, "ms", mostMilliseconds);
    crowd.directory->cancelPrefetch();

    // The file must be complete before it is loaded again. Dropping the old directory here, not in
    // emplace, keeps its destruction out of the start's figure.
    crowd.writer.flush();
    crowd.directory.reset();
    const double start = Bench::millisecondsOf([&] {
        crowd.directory.emplace(crowd.paths, crowd.settings, crowd.clock, crowd.random, crowd.http, crowd.writer,
                                crowd.scroll);
    });
    Bench::report(u"start with 100,000 profiles on disk"_s, start, "ms");
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    // Arguments pick sections by name; without any, all run.
    const QStringList chosen = QCoreApplication::arguments().mid(1);
    // Names must match exactly: the arguments "lists saving" run those two sections and skip the
    // indexes.
    const auto run = [&chosen](const QString& name, void (*section)()) {
        if (chosen.isEmpty() || chosen.contains(name))
            section();
    };
    run(u"indexes"_s, benchIndexes);
    run(u"lists"_s, benchLists);
    run(u"saving"_s, benchSaving);
    return EXIT_SUCCESS;
}
