/*
 * Turns a label without an explanation into an empty tooltip.
 */
#include "Views/Kit/IGBadgeModel.h"

#include "Views/Kit/IGExplain.h"

QString IGBadgeModel::tip() const
{
    return IGExplain::badge(m_text).value_or(QString());
}
