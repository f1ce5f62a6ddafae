#include "Views/Main/IGChipRows.h"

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
        beginRemoveRows({}, int(next.size()), int(before - 1));
        m_chips.resize(next.size());
        endRemoveRows();
    }
    // The runs of chips that differ, each told once.
    for (qsizetype first = 0; first < kept;) {
        if (m_chips[first] == next[first]) {
            ++first;
            continue;
        }
        qsizetype last = first;
        while (last + 1 < kept && m_chips[last + 1] != next[last + 1])
            ++last;
        for (qsizetype at = first; at <= last; ++at)
            m_chips[at] = next[at];
        emit dataChanged(index(int(first)), index(int(last)));
        first = last + 1;
    }
    if (next.size() > before) {
        beginInsertRows({}, int(before), int(next.size() - 1));
        m_chips.append(next.mid(before));
        endInsertRows();
    }
    emit chipsChanged();
}

int IGChipRows::rowCount(const QModelIndex& parent) const
{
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
    return {};
}

QHash<int, QByteArray> IGChipRows::roleNames() const
{
    return {{usernameRole, "username"}, {handleRole, "handle"}, {xRole, "chipX"},        {widthRole, "chipWidth"},
            {hasMarksRole, "hasMarks"}, {formerRole, "former"}, {formerXRole, "formerX"}};
}
