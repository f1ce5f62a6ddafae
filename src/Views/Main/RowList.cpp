#include "Views/Main/RowList.h"

void RowList::addRun(QLatin1StringView kind, qsizetype count, Build build)
{
    if (count <= 0)
        return;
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
    model.setRows(std::move(m_keys), [runs = std::move(m_runs)](RowModel::Key key) {
        for (const Run& run : runs) {
            if (run.kind == key.kind && key.index >= run.first && key.index < run.first + run.count)
                return run.build(key.index - run.first);
        }
        return QVariant();
    });
}
