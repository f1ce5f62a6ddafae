pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Tracked

// The titles of a line of kind boxes.
IGTrackedDetailRow {
    id: titles

    required property trackedBoxLine row

    readonly property real above: row.first ? 0 : 12

    gap: 12
    height: above + 12 + 24 + 8

    IGTrackedCardSlice {
        height: parent.height
    }
    Repeater {
        model: titles.row.cells

        Item {
            id: cell

            required property trackedBoxCell modelData
            required property int index
            readonly property color tone: DSTheme.color(modelData.color)

            x: titles.columnX + 16 + index * (titles.cellWidth + 12)
            y: titles.above
            width: titles.cellWidth
            height: 12 + 24 + 8

            IGTrackedSegment {
                anchors.fill: parent
                first: true
                radius: 16
                fill: DS.alpha(cell.tone, 0.06)
                stroke: DS.alpha(cell.tone, 0.18)
            }
            RowLayout {
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8

                DSIconTile {
                    icon: cell.modelData.symbol
                    color: cell.tone
                    size: 24
                    filled: true
                }
                DSText {
                    Layout.fillWidth: true
                    text: cell.modelData.title
                    textStyle: DS.Subheadline
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                DSText {
                    text: cell.modelData.count
                    size: 17
                    weight: Font.Bold
                    color: cell.tone
                }
            }
        }
    }
}
