#pragma once

#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"

#include <QVariantList>

/// The bar of background engines along the foot of the main window: one segment each for the own-list download,
/// the photos, the counts, the lookup of blocks, the watch of the own counts and the action queue.
class IGStatusBarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// The segments that show, in order: `key`, `icon`, `tint` (a colour role: "magenta", "gained", "lost",
    /// "secondary"), `busy`, `alert`, `text` and `tip`.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)
    /// The same segments, one `row` each, so that a segment keeps its view while its figures change.
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)

public:
    QVariantList segments() const;
    RowModel* rows() { return &m_rows; }

    QString syncText() const;
    QString photosText() const;
    QString countsText() const;
    QString lookupText() const;
    QString watchText() const;

    /// Whether a pointer that comes in now is part of a scroll, which must not highlight anything.
    Q_INVOKABLE bool isScrolling() const;

protected:
    void attached() override;
    void update() override;

private:
    RowModel m_rows;
    QVariantList m_segments;
};
