#include "Views/Base/RowModel.h"

namespace {

// Beyond this many separate edits, replacing the rest at once is cheaper.
constexpr int mostEdits = 32;

// A list's delegates and those kept aside for reuse: beyond this many rows read, comparing them costs more than the
// view's reading all of its rows again.
constexpr size_t mostRead = 400;

} // namespace

void RowModel::replaceRows(std::vector<Key> keys, Builder build, bool compareValues)
{
    const int countBefore = count();
    const Builder before = std::exchange(m_build, std::move(build));
    const bool comparable = compareValues && m_holdsValues;
    m_holdsValues = compareValues;
    m_settled = 0;

    // Walks both lists. Where they part, one of them has a run of rows that the other lacks: the shorter such run is
    // inserted or removed, so that the rows behind it keep their delegates.
    for (int edits = 0;; ++edits) {
        const auto [old, next] =
            std::mismatch(m_keys.cbegin() + m_settled, m_keys.cend(), keys.cbegin() + m_settled, keys.cend());
        const int first = int(old - m_keys.cbegin());
        const int oldLeft = int(m_keys.cend() - old);
        const int nextLeft = int(keys.cend() - next);
        if (oldLeft == 0 || nextLeft == 0 || edits == mostEdits) {
            replaceRange(first, oldLeft, next, nextLeft);
            break;
        }
        const int toRemove = int(std::find(old, m_keys.cend(), *next) - old);
        const int toInsert = int(std::find(next, keys.cend(), *old) - next);
        const auto sameKind = [](auto from, auto end) {
            return int(std::find_if(from, end, [kind = from->kind](const Key& key) { return key.kind != kind; })
                       - from);
        };
        if (toRemove < oldLeft && (toInsert == nextLeft || toRemove <= toInsert))
            replaceRange(first, toRemove, next, 0);
        else if (toInsert < nextLeft)
            replaceRange(first, 0, next, toInsert);
        else
            replaceRange(first, sameKind(old, m_keys.cend()), next, sameKind(next, keys.cend()));
    }

    if (comparable)
        valuesChanged(before, countBefore);
    else if (countBefore > 0 && !m_readTooMany)
        readRowsChanged();
    else
        rowsChanged();
    if (count() != countBefore)
        emit countChanged();
}

void RowModel::valuesChanged(const Builder& before, int countBefore)
{
    // Values keep their place: the nth row had the key of index n before too, if there were that many.
    const int kept = std::min(count(), countBefore);
    for (int first = 0; first < kept;) {
        if (before(m_keys[size_t(first)]) == m_build(m_keys[size_t(first)])) {
            ++first;
            continue;
        }
        int last = first;
        while (last + 1 < kept && before(m_keys[size_t(last + 1)]) != m_build(m_keys[size_t(last + 1)]))
            ++last;
        emit dataChanged(index(first), index(last), {rowRole});
        first = last + 1;
    }
}

void RowModel::readRowsChanged()
{
    // Rows that came in after the reading are not among those read; those that the view reads meanwhile are new.
    std::vector<int> changed;
    for (const Read& read : m_read) {
        if (read.row < count() && read.value != m_build(m_keys[size_t(read.row)]))
            changed.push_back(read.row);
    }
    for (size_t at = 0; at < changed.size();) {
        size_t last = at;
        while (last + 1 < changed.size() && changed[last + 1] == changed[last] + 1)
            ++last;
        emit dataChanged(index(changed[at]), index(changed[last]), {rowRole});
        at = last + 1;
    }
}

void RowModel::noteRead(int row, const QVariant& value) const
{
    if (m_readTooMany)
        return;
    const auto at = std::ranges::lower_bound(m_read, row, {}, &Read::row);
    if (at != m_read.end() && at->row == row) {
        at->value = value;
        return;
    }
    if (m_read.size() == mostRead) {
        m_readTooMany = true;
        m_read.clear();
        return;
    }
    m_read.insert(at, {row, value});
}

void RowModel::replaceRange(int first, int removed, std::vector<Key>::const_iterator source, int inserted)
{
    m_settled = first;
    if (removed > 0) {
        // The rows read behind those that go move up with them.
        const auto gone = std::ranges::lower_bound(m_read, first, {}, &Read::row);
        const auto behind = std::ranges::lower_bound(m_read, first + removed, {}, &Read::row);
        for (auto read = behind; read != m_read.end(); ++read)
            read->row -= removed;
        m_read.erase(gone, behind);
        beginRemoveRows({}, first, first + removed - 1);
        m_keys.erase(m_keys.begin() + first, m_keys.begin() + first + removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        for (auto read = std::ranges::lower_bound(m_read, first, {}, &Read::row); read != m_read.end(); ++read)
            read->row += inserted;
        beginInsertRows({}, first, first + inserted - 1);
        m_keys.insert(m_keys.begin() + first, source, source + inserted);
        m_settled += inserted;
        endInsertRows();
    }
}

void RowModel::appendKeys(std::vector<Key>& keys, QLatin1StringView kind, qsizetype count)
{
    for (qsizetype index = 0; index < count; ++index)
        keys.push_back({kind, index});
}

void RowModel::rowsChanged()
{
    // The view reads again the rows of the delegates that it has, and those are what it reads from now on.
    m_read.clear();
    m_readTooMany = false;
    if (!m_keys.empty())
        emit dataChanged(index(0), index(count() - 1), {rowRole});
}

QString RowModel::kindAt(int row) const
{
    return row >= 0 && row < count() ? QString(m_keys[size_t(row)].kind) : QString();
}

QVariant RowModel::rowAt(int row) const
{
    return row >= 0 && row < m_settled ? m_build(m_keys[size_t(row)]) : QVariant();
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (role == kindRole)
        return kindAt(index.row());
    if (role != rowRole)
        return {};
    QVariant row = rowAt(index.row());
    noteRead(index.row(), row);
    return row;
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    return {{kindRole, "kind"}, {rowRole, "row"}};
}
