/*
 * Gathers a list as keys, a kind and an index within it, beside the runs that can build the rows,
 * then moves both into the model along with a function that finds a row's value by its key.
 */
#include "Views/Main/RowList.h"

void RowList::addRun(QLatin1StringView kind, qsizetype count, Build build)
{
    if (count <= 0)
        return;
    // Runs of one kind share one numbering: after a run of 3, the next starts at 3.
    qsizetype first = 0;
    for (const Run& run : m_runs) {
        if (run.kind == kind)
            first = run.first + run.count;
    }
    for (qsizetype index = 0; index < count; ++index)
        m_keys.push_back({kind, first + index});
    m_runs.push_back({kind, first, count, std::move(build)});
}

void RowList::applyTo(RowModel& model) &&
{
    // The count of each kind numbered from the end: its last row is 0.
    std::vector<std::pair<QLatin1StringView, qsizetype>> reversed;
    for (const QLatin1StringView kind : m_fromTheEnd) {
        qsizetype count = 0;
        for (const Run& run : m_runs)
            count += run.kind == kind ? run.count : 0;
        reversed.emplace_back(kind, count);
    }
    const auto flip = [reversed](RowModel::Key& key) {
        for (const auto& [kind, count] : reversed) {
            if (kind == key.kind)
                key.index = count - 1 - key.index;
        }
    };
    for (RowModel::Key& key : m_keys)
        flip(key);
    model.setRows(std::move(m_keys), [runs = std::move(m_runs), flip](RowModel::Key key) {
        // Flipping undoes itself: of 5 rows, index 1 becomes 3 and then 1 again, so the run is
        // found by its original index.
        flip(key);
        for (const Run& run : runs) {
            if (run.kind == key.kind && key.index >= run.first && key.index < run.first + run.count)
                return run.build(key.index - run.first);
        }
        return QVariant();
    });
}
