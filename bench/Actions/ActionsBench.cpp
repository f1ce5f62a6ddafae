/*
 * Measures what a large action queue costs: queueing 100,000 accounts in one call, and looking up
 * the status of one account in a short and in a long queue. Each measurement builds its own
 * fixture, a queue over a separate data folder. The first also counts change signals and, through
 * an inotify watch on that folder, how often the queue's file is put in place. Arguments choose
 * sections by name; without arguments both run.
 */
#include "Bench.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Settings.h"
#include "support/TestHome.h"

#include <QGuiApplication>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr int manyItems = 100'000;
constexpr int fewItems = 100;
constexpr int statusCalls = 200'000;

/// Counts the times that a file is put in place: an atomic write links or renames it into the folder.
int writesOf(int fd, const QString& name)
{
    int count = 0;
    // Aligned because the bytes are read in place as inotify_event records.
    alignas(inotify_event) char buffer[64 * 1024];
    // Ends when no events are left: the descriptor is non-blocking, so read then returns -1
    // instead of waiting.
    for (qsizetype length; (length = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (qsizetype offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            count +=
                (event->mask & (IN_CREATE | IN_MOVED_TO)) && event->len > 0 && QString::fromUtf8(event->name) == name;
            // Records vary in length: the header is followed by len bytes of padded name.
            offset += qsizetype(sizeof(inotify_event) + event->len);
        }
    }
    return count;
}

/// A queue over a data folder of its own, with nobody logged in, so that it performs nothing.
struct Queue : TestFolders {
    Queue() { QDir().mkpath(paths.base); }

    QStringList names(int count, const QString& prefix) const
    {
        QStringList names;
        for (int n = 0; n < count; ++n)
            names.append(u"%1.%2"_s.arg(prefix).arg(n));
        return names;
    }

    // Declaration order matters: members are built from top to bottom, and the queue takes all
    // those above it.
    Settings settings{paths.settingsFile};
    IGMCPJournal journal{paths, clock};
    IGWeb web{paths, {QUrl(u"http://127.0.0.1:1"_s), u"127.0.0.1"_s}, clock};
    DownloadLog log{paths, clock};
    IGActionQueue queue{paths, settings, clock, random, journal, web, log};
};

void benchEnqueue()
{
    Bench::heading("Queueing 100,000 accounts at once");
    Queue queue;
    const QStringList names = queue.names(manyItems, u"user"_s);
    int signalsSent = 0;
    QObject::connect(&queue.queue, &IGActionQueue::changed, [&signalsSent] { ++signalsSent; });
    const int watch = inotify_init1(IN_NONBLOCK);
    // Watches the folder, not the file, since a rename puts a new file under the name. Added after
    // the queue is built, so only later writes count.
    inotify_add_watch(watch, QFile::encodeName(queue.paths.base).constData(), IN_CREATE | IN_MOVED_TO);

    const double enqueue = Bench::millisecondsOf([&] { queue.queue.enqueue(names, IGActionKind::unfollow); });
    Bench::report(u"enqueue of 100,000 usernames"_s, enqueue, "ms");
    Bench::report(u"  change signals"_s, signalsSent, "", 1);
    Bench::report(u"  writes of action-queue.json"_s, writesOf(watch, u"action-queue.json"_s), "", 1);
    Bench::report(u"  accounts queued"_s, double(queue.queue.items().size()), "");
    Bench::report(u"  size of action-queue.json"_s,
                  double(QFileInfo(queue.paths.file(u"action-queue.json"_s)).size()) / 1e6, "MB");
    ::close(watch);
}

/// Nanoseconds a call, over the last queued name, one in the middle and one that the queue does not know.
double statusCost(int count)
{
    Queue queue;
    queue.queue.enqueue(queue.names(count, u"user"_s), IGActionKind::follow);
    // Names run from 0 to count - 1, so a count of 100 asks for user.99, user.50 and a stranger.
    const std::array asked{u"user.%1"_s.arg(count - 1), u"user.%1"_s.arg(count / 2), u"stranger"_s};
    qsizetype seen = 0;
    const double milliseconds = Bench::millisecondsOf(
        [&] {
            for (int call = 0; call < statusCalls; ++call)
                seen += queue.queue.status(asked[size_t(call) % asked.size()]).has_value();
        },
        5);
    // Using the tally keeps the lookups from being optimised away, and a run that found nobody
    // aborts.
    if (seen == 0)
        std::abort();
    // For example, 10 ms over 200,000 calls is 50 ns a call.
    return milliseconds * 1e6 / statusCalls;
}

void benchStatus()
{
    Bench::heading("status of one account: the cost at 100,000 queued over that at 100");
    const double few = statusCost(fewItems);
    const double many = statusCost(manyItems);
    Bench::report(u"status at 100 queued"_s, few, "ns");
    Bench::report(u"status at 100,000 queued"_s, many, "ns");
    // Near 1 when the cost does not depend on the queue's length; a linear search would tend
    // towards 1,000.
    Bench::report(u"  ratio"_s, many / few, "x", 2);
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList chosen = QCoreApplication::arguments().mid(1);
    // A name that matches no section runs nothing, and the program still succeeds.
    const auto run = [&chosen](const QString& name, void (*section)()) {
        if (chosen.isEmpty() || chosen.contains(name))
            section();
    };
    run(u"enqueue"_s, benchEnqueue);
    run(u"status"_s, benchStatus);
    return EXIT_SUCCESS;
}
