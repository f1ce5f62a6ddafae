#pragma once

#include "Instagram/History/IGInsights.h"

#include <QFont>

class IGProfileDirectory;
class RowList;

/// The width of a chip of the account, and of a rename's old name, arrow and chip, as the views draw them.
class IGChipMeasure {
public:
    explicit IGChipMeasure(const IGProfileDirectory& directory);

    qreal chip(const QString& username) const;
    qreal rename(const IGRename& rename) const;

private:
    const IGProfileDirectory& m_directory;
    QFont m_chipFont;
    QFont m_formerFont;
};

/// Where each line of a flow of items `widths` wide begins, `spacing` apart within `width`. An item wider than the line
/// stands alone.
QList<qsizetype> lineStarts(const QList<qreal>& widths, qreal spacing, qreal width);

/// The timeline of the history page: one card of `changes` each, newest first, cut into bands. `width` is that of the
/// list, which decides how many chips fit a line.
void addTimelineRows(RowList& rows, const QList<IGChange>& changes, const IGProfileDirectory& directory, qreal width,
                     Instant now);
