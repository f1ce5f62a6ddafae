import QtQuick
import Quenlith.Design

// A slice of a card of the detail's list, across the list's column; its parent spans the list's width.
IGTrackedSegment {
    x: Math.max(24, (parent.width - width) / 2)
    width: Math.min(1100, parent.width - 48)
    fill: DSTheme.card
    stroke: DSTheme.hairline
}
