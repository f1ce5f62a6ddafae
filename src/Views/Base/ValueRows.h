#pragma once

#include "Views/Base/RowModel.h"

#include <QVariantList>

/// A short list of values under a `Repeater` that keeps its delegates when the values change: a delegate takes
/// `required property var row`, and a new list updates the delegates in place, adding or removing only at the end.
/// A plain list as a model makes the `Repeater` build every delegate again whenever one value differs.
class ValueRows : public RowModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    /// The values as texts, for a list of names.
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY valuesChanged)

public:
    using RowModel::RowModel;

    const QVariantList& values() const { return m_values; }
    void setValues(const QVariantList& values);
    QStringList texts() const;
    void setTexts(const QStringList& texts);

signals:
    void valuesChanged();

private:
    QVariantList m_values;
};
