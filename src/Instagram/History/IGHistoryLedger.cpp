/*
 * Keeps the history in memory and on disk in step. Each change builds a list of snapshots, then
 * save() writes it while the insights are derived on another thread. load() comes first: it fills
 * the list and decides whether the file may simply be replaced.
 */
#include "Instagram/History/IGHistoryLedger.h"

#include "Instagram/History/IGChangesAsRead.h"
#include "Instagram/History/IGHistoryFile.h"
#include "Platform/Files.h"

#include <future>

namespace {

bool isSameCapture(const IGSnapshot& a, const IGSnapshot& b)
{
    // The cheap comparisons come first. Only the calendar date counts, so captures at 09:00 and
    // 21:00 of one day with equal lists are the same.
    return a.scope() == b.scope() && toDateTime(a.date).date() == toDateTime(b.date).date()
           && a.followerSet() == b.followerSet() && a.followingSet() == b.followingSet();
}

} // namespace

IGHistoryLedger::IGHistoryLedger(QString path)
    : m_path(std::move(path))
{
}

IGHistoryEdit IGHistoryLedger::load()
{
    // The snapshots are compared as they are read, so that the insights need not begin with that afterwards.
    IGChangesAsRead comparing(m_pool);
    const auto stored = IGHistoryFile::read(m_path, m_pool, &comparing);
    // A failed read leaves an empty history and keeps this false, so that the first write moves
    // the existing file away instead of replacing it.
    m_mayReplaceFile = stored.has_value();
    m_snapshots = stored.value_or(QList<IGSnapshot>());
    // The insights begin with what needs no comparison while the last snapshots are still compared.
    std::future<IGComparisons> compared = std::async(std::launch::async, [&comparing, isRead = stored.has_value()] {
        // A read can fail after some snapshots were already compared; their results would not fit
        // the empty history.
        return isRead ? comparing.finish() : IGComparisons();
    });
    // What reading left behind is handed back once the store has taken in the insights, not before.
    return {.snapshots = m_snapshots,
            .insights = shareInsights(std::make_unique<const IGInsights>(m_snapshots, m_pool, std::move(compared)))};
}

IGHistoryEdit IGHistoryLedger::add(const QList<IGSnapshot>& snapshots, bool skipDuplicates)
{
    QList<IGSnapshot> next = m_snapshots;
    QStringList duplicates;
    for (const IGSnapshot& snapshot : snapshots) {
        // Looks in `next`, not `m_snapshots`, so that a repeat within one batch is caught too.
        if (skipDuplicates && std::ranges::any_of(next, std::bind_front(isSameCapture, snapshot)))
            duplicates.append(snapshot.sourceName);
        else
            next.append(m_pool.intern(snapshot));
    }
    if (next.size() == m_snapshots.size())
        return {.duplicates = duplicates};

    IGHistoryEdit edit = save(next);
    // The list is adopted only after a successful write; until then `m_snapshots` stays as it was.
    if (edit.writeError)
        return {.duplicates = duplicates, .writeError = edit.writeError};
    // Must precede the assignment below: 5 stored and 7 in `next` gives 2, but 0 afterwards.
    edit.added = int(next.size() - m_snapshots.size());
    edit.duplicates = duplicates;
    m_snapshots = next;
    return edit;
}

IGHistoryEdit IGHistoryLedger::updateDate(const QUuid& id, Instant date)
{
    const auto found = std::ranges::find(m_snapshots, id, &IGSnapshot::id);
    // An unknown id changes nothing and writes nothing.
    if (found == m_snapshots.end())
        return {};
    found->date = date;
    return save(m_snapshots);
}

IGHistoryEdit IGHistoryLedger::remove(const QUuid& id)
{
    m_snapshots.removeIf([&id](const IGSnapshot& snapshot) { return snapshot.id == id; });
    return save(m_snapshots);
}

IGHistoryEdit IGHistoryLedger::save(const QList<IGSnapshot>& snapshots)
{
    // Runs beside the write, with both using `m_pool` and `snapshots`; the get() below waits for
    // it before either reference can go stale.
    auto insights = std::async(std::launch::async,
                               [&] { return shareInsights(std::make_unique<const IGInsights>(snapshots, m_pool)); });
    const Result<> written = write(snapshots);
    return {
        .snapshots = snapshots,
        .insights = insights.get(),
        .writeError = written ? std::nullopt : std::optional(written.error()),
    };
}

Result<> IGHistoryLedger::write(const QList<IGSnapshot>& snapshots)
{
    if (!m_mayReplaceFile) {
        // If the old file cannot be moved away, nothing is written. Once it has been, later writes
        // skip this step.
        if (Result<> setAside = Files::setAside(m_path); !setAside)
            return setAside;
        m_mayReplaceFile = true;
    }
    return IGHistoryFile::write(m_path, snapshots, m_pool);
}
