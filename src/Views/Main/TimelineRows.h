#pragma once

#include "Instagram/History/IGInsights.h"
#include "Instagram/People/IGProfileTable.h"
#include "Views/Main/DashboardRows.h"

#include <QFontMetricsF>

#include <array>

class RowList;

/// The width of a chip of the account, and of a rename's old name, arrow and chip, as the views draw them, or a
/// little more, for breaking lines. Handles are measured by the advances of their characters, which is quick enough
/// for tens of thousands: the chips draw them unshaped and unkerned, so that this is their laid-out width too. The
/// chips of a line that shows are composed with those widths. Any thread may measure.
class IGChipMeasure {
public:
    explicit IGChipMeasure(IGProfileTable profiles);

    qreal chip(const QString& username) const;
    qreal rename(const IGRename& rename) const;

    /// The chip of the account, composed from one lookup of its profile, at the line's start.
    IGTimelineChip chipOf(const QString& username) const;
    /// The chip of a rename's new name, after its former name and the arrow, which begin at the line's start.
    IGTimelineChip renameOf(const IGRename& rename) const;

private:
    class Advances {
    public:
        explicit Advances(const QFont& font);
        qreal of(QStringView text) const;
        qreal laidOut(const QString& text) const;

    private:
        QFontMetricsF m_metrics;
        std::array<qreal, 128> m_ascii{};
    };

    /// The former name of a rename, the arrow and the gaps beside it.
    qreal formerWidth(const QString& username) const;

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
