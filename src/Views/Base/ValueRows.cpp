/*
 * Keeps the list beside the rows of `RowModel`; texts go through the same setter as values.
 */
#include "Views/Base/ValueRows.h"

void ValueRows::setValues(const QVariantList& values)
{
    // An equal list stops here, so a binding that yields the same values again touches no row.
    if (values == m_values)
        return;
    m_values = values;
    // The rows change before the signal, so its listeners find both in step.
    RowModel::setValues(values);
    emit valuesChanged();
}

QStringList ValueRows::texts() const
{
    QStringList texts;
    texts.reserve(m_values.size());
    for (const QVariant& value : m_values)
        texts.append(value.toString());
    return texts;
}

void ValueRows::setTexts(const QStringList& texts)
{
    QVariantList values;
    values.reserve(texts.size());
    for (const QString& text : texts)
        values.append(text);
    setValues(values);
}
