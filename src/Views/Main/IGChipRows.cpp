/*
 * Serves a line's chips as a flat list model and announces a new list by position, as narrowly as
 * it can. setRow() feeds setChips(), which removes surplus rows at the end, tells of the runs that
 * changed, then appends what is new. Views answer each signal by reading data(), so m_chips holds
 * the new values before a change is told.
 */
#include "Views/Main/IGChipRows.h"

#include <algorithm>

namespace {

/// The roles whose values differ between two chips.
QList<int> rolesDiffering(const IGTimelineChip& before, const IGTimelineChip& after)
{
    QList<int> roles;
    const auto note = [&roles](bool differs, IGChipRows::Role role) {
        if (differs)
            roles.append(role);
    };
    note(before.username != after.username, IGChipRows::usernameRole);
    note(before.handle != after.handle, IGChipRows::handleRole);
    note(before.x != after.x, IGChipRows::xRole);
    note(before.width != after.width, IGChipRows::widthRole);
    // Compared as yes or no, just as data() gives it: a chip that goes from verified to private
    // has marks both times, and nothing is told.
    note(before.hasMarks() != after.hasMarks(), IGChipRows::hasMarksRole);
    note(before.former != after.former, IGChipRows::formerRole);
    note(before.formerX != after.formerX, IGChipRows::formerXRole);
    return roles;
}

} // namespace

void IGChipRows::setChips(const QVariantList& chips)
{
    if (chips == m_values)
        return;
    QList<IGTimelineChip> next;
    next.reserve(chips.size());
    for (const QVariant& chip : chips)
        next.append(chip.value<IGTimelineChip>());
    const qsizetype kept = std::min(next.size(), m_chips.size());
    const qsizetype before = m_chips.size();
    m_values = chips;

    if (next.size() < before) {
        // Both ends are inclusive: going from 5 chips to 3 removes rows 3 to 4.
        beginRemoveRows({}, int(next.size()), int(before - 1));
        m_chips.resize(next.size());
        endRemoveRows();
    }
    // The runs of chips that differ, each told once with the fields that differ in it: chips of handles as long keep
    // their places when a scroll gives them other accounts, and their delegates need only the new names.
    for (qsizetype first = 0; first < kept;) {
        QList<int> roles = rolesDiffering(m_chips[first], next[first]);
        if (roles.isEmpty()) {
            // Stored even though no role differs, because a chip has fields without a role, such
            // as which marks it bears.
            m_chips[first] = next[first];
            ++first;
            continue;
        }
        qsizetype last = first;
        // Stretches the run over neighbours that differ too and gathers their roles. If chips 0
        // and 1 differ, 2 is the same and 3 differs, rows 0 to 1 are told together and row 3 by
        // itself.
        while (last + 1 < kept) {
            const QList<int> more = rolesDiffering(m_chips[last + 1], next[last + 1]);
            if (more.isEmpty())
                break;
            for (const int role : more) {
                if (!roles.contains(role))
                    roles.append(role);
            }
            ++last;
        }
        for (qsizetype at = first; at <= last; ++at)
            m_chips[at] = next[at];
        std::ranges::sort(roles);
        emit dataChanged(index(int(first)), index(int(last)), roles);
        first = last + 1;
    }
    if (next.size() > before) {
        // Going from 3 chips to 5 inserts rows 3 to 4.
        beginInsertRows({}, int(before), int(next.size() - 1));
        m_chips.append(next.mid(before));
        endInsertRows();
    }
    emit chipsChanged();
}

void IGChipRows::setRow(const IGTimelineRow& row)
{
    m_row = row;
    setChips(row.chips);
    emit rowChanged();
}

int IGChipRows::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is one of the chips, which has no children.
    return parent.isValid() ? 0 : int(m_chips.size());
}

QVariant IGChipRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_chips.size())
        return {};
    const IGTimelineChip& chip = m_chips[index.row()];
    switch (Role(role)) {
    case usernameRole: return chip.username;
    case handleRole: return chip.handle;
    case xRole: return chip.x;
    case widthRole: return chip.width;
    case hasMarksRole: return chip.hasMarks();
    case formerRole: return chip.former;
    case formerXRole: return chip.formerX;
    }
    // Reached for roles outside the enumeration, such as Qt::DisplayRole.
    return {};
}

QHash<int, QByteArray> IGChipRows::roleNames() const
{
    return {{usernameRole, "username"}, {handleRole, "handle"}, {xRole, "chipX"},        {widthRole, "chipWidth"},
            {hasMarksRole, "hasMarks"}, {formerRole, "former"}, {formerXRole, "formerX"}};
}
