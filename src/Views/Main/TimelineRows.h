#pragma once

#include "Instagram/History/IGInsights.h"
#include "Instagram/People/IGProfileTable.h"

#include <QFontMetricsF>

#include <array>

class RowList;

/// The width of a chip of the account, and of a rename's old name, arrow and chip, as the views draw them, or a
/// little more. Handles are measured by the advances of their characters, which is quick enough for tens of
/// thousands and never less than the laid-out text: handles have no ligatures, and kerning only narrows them. Any
/// thread may measure.
class IGChipMeasure {
public:
    explicit IGChipMeasure(IGProfileTable profiles);

    qreal chip(const QString& username) const;
    qreal rename(const IGRename& rename) const;

private:
    class Advances {
    public:
        explicit Advances(const QFont& font);
        qreal of(QStringView text) const;

    private:
        QFontMetricsF m_metrics;
        std::array<qreal, 128> m_ascii{};
    };

    IGProfileTable m_profiles;
    Advances m_chip;
    Advances m_former;
};

/// Where each line of a flow of items `widths` wide begins, `spacing` apart within `width`. An item wider than the line
/// stands alone.
QList<qsizetype> lineStarts(const QList<qreal>& widths, qreal spacing, qreal width);

/// The timeline of the history page: one card of `changes` each, newest first, cut into bands. `width` is that of the
/// list, which decides how many chips fit a line.
void addTimelineRows(RowList& rows, const QList<IGChange>& changes, const IGProfileTable& profiles, qreal width,
                     Instant now);
