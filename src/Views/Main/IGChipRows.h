#pragma once

#include "Views/Main/DashboardRows.h"

#include <QAbstractListModel>
#include <QtQml/qqml.h>

/// The chips of one line of the timeline under a `Repeater`, each field a role of its own: a chip's delegate takes
/// `required property string username` and the rest as plain properties, which its bindings read directly rather than
/// through a copy of the whole chip at every read. New chips update the delegates in place, only those whose chip
/// changed, adding or removing only at the end, so that a line given other accounts keeps its delegates.
class IGChipRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    /// Of `IGTimelineChip`, as a line holds them.
    Q_PROPERTY(QVariantList chips READ chips WRITE setChips NOTIFY chipsChanged)
    /// The line whose chips these are: bound to the line's row as it stands, its chips reach the model without a
    /// script's copy of them, which a scroll that gives many lines other accounts would make for each.
    Q_PROPERTY(IGTimelineRow row READ row WRITE setRow NOTIFY rowChanged)

public:
    enum Role { usernameRole = Qt::UserRole, handleRole, xRole, widthRole, hasMarksRole, formerRole, formerXRole };

    using QAbstractListModel::QAbstractListModel;

    const QVariantList& chips() const { return m_values; }
    void setChips(const QVariantList& chips);
    const IGTimelineRow& row() const { return m_row; }
    void setRow(const IGTimelineRow& row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void chipsChanged();
    void rowChanged();

private:
    IGTimelineRow m_row;
    QVariantList m_values;
    QList<IGTimelineChip> m_chips;
};
