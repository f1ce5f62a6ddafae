/*
 * Formats the change with its sign and reuses that text in the tooltip.
 */
#include "Views/Kit/IGDeltaPillModel.h"

QString IGDeltaPillModel::text() const
{
    // `QString::number` writes a minus itself but no plus.
    return rising() ? u"+"_s + QString::number(m_delta) : QString::number(m_delta);
}

QString IGDeltaPillModel::tip() const
{
    return localized(u"%1 since previous snapshot", u"%1 desde a listagem anterior").arg(text());
}
