#include "Views/Kit/IGDeltaPillModel.h"

QString IGDeltaPillModel::text() const
{
    return rising() ? u"+"_s + QString::number(m_delta) : QString::number(m_delta);
}

QString IGDeltaPillModel::tip() const
{
    return text() + localized(u" since previous snapshot", u" desde a listagem anterior");
}
