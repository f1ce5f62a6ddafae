pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Design
import Quenlith.Tracked

// The bottoms of the boxes that end on a line after their last account.
IGTrackedDetailRow {
    id: ends

    required property trackedBoxLine row

    gap: 12
    height: 12

    IGTrackedCardSlice {
        height: parent.height
    }
    Repeater {
        model: ends.row.cells

        IGTrackedSegment {
            required property trackedBoxCell modelData
            required property int index
            readonly property color tone: DSTheme.color(modelData.color)

            x: ends.columnX + 16 + index * (ends.cellWidth + 12)
            width: ends.cellWidth
            height: 12
            visible: modelData.cap
            last: true
            radius: 16
            fill: DS.alpha(tone, 0.06)
            stroke: DS.alpha(tone, 0.18)
        }
    }
}
