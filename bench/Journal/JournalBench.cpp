/*
 * Times the journal of assistants' operations at a size where a slow search or load would show. It
 * writes a file with 100,000 finished and three pending entries, loads it, looks up the pending
 * ones and finishes one of them. Each step needs the one before it.
 */
#include "Bench.h"
#include "Core/IGPaths.h"
#include "Core/JsonWriter.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "support/TestClock.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

constexpr int finishedCount = 100'000;
constexpr int pendingCount = 3;

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const IGPaths paths = IGPaths::under(folder.path());
    QDir().mkpath(paths.base);
    TestClock clock;

    IGMCPJournalFile file;
    for (int number = 0; number < finishedCount + pendingCount; ++number) {
        // 100,000 / 3 is 33,333, so the numbers 7, 33,340 and 66,673 are pending; the next would
        // be 100,006, past the last number, 100,002. The pending entries are thus spread out, not
        // gathered at one end.
        const bool isPending = number % (finishedCount / pendingCount) == 7;
        IGMCPOperation operation = IGMCPOperation::make(IGMCPOperation::Kind::actions, u"@someone"_s,
                                                        isPending ? IGMCPStatus::running : IGMCPStatus::completed,
                                                        clock.now() - std::chrono::seconds(number));
        file.operations.insert(operation.id, operation);
    }
    if (!IGMCPDisk::write(file, paths.file(u"mcp-activity.json"_s)))
        throw std::runtime_error("could not write the journal");

    Bench::heading("The journal of assistants' operations, with 100,000 finished ones");
    // Optional, so that construction, which does the loading, can be timed inside the lambda while
    // the journal outlives it.
    std::optional<IGMCPJournal> journal;
    Bench::report(u"Loading it"_s, Bench::millisecondsOf([&] { journal.emplace(paths, clock); }), "ms");
    QList<IGMCPOperation> pending;
    Bench::report(u"Finding the pending operations (median of 1,000)"_s,
                  Bench::millisecondsOf([&] { pending = journal->pending(); }, 1000), "ms");
    if (pending.size() != pendingCount)
        throw std::runtime_error("the pending operations were not found");
    Bench::report(u"Finishing one, which writes the whole file"_s, Bench::millisecondsOf([&] {
                      (void)journal->finish(pending.first().id, IGMCPStatus::completed, u"done"_s);
                  }),
                  "ms");
    return EXIT_SUCCESS;
}
