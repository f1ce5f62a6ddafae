#pragma once

#include <QList>

/// What one segment of a bar asks for its text.
struct SegmentNeed {
    /// The width of the whole text.
    qreal natural = 0;
    /// Lower gives way sooner.
    int rank = 0;
    /// A state the user must act on, which gives way only when nothing else can.
    bool isKept = false;
};

/// The width of each text when all of them share `room`. While there is room every text is whole; when there is not,
/// the texts give way one at a time, lowest rank first and kept ones last, each down to `floor` (or its whole width,
/// when that is less). When even that does not fit, the texts keep their floors.
QList<qreal> fitSegments(const QList<SegmentNeed>& needs, qreal room, qreal floor);
