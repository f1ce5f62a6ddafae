#include "Views/Base/ValueRows.h"

void ValueRows::setValues(const QVariantList& values)
{
    if (values == m_values)
        return;
    m_values = values;
    RowModel::setValues(values);
    emit valuesChanged();
}
