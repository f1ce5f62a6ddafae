pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Tracked

// One account in each box of a line, and the bottom of a box that ends here.
IGTrackedDetailRow {
    id: people

    required property trackedBoxLine row

    signal personSelected(string username)

    gap: 12
    height: 37

    IGTrackedCardSlice {
        height: parent.height
    }
    Repeater {
        model: people.row.cells

        Item {
            id: cell

            required property trackedBoxCell modelData
            required property int index
            readonly property color tone: DSTheme.color(modelData.color)

            x: people.columnX + 16 + index * (people.cellWidth + 12)
            width: people.cellWidth
            height: people.height

            IGTrackedSegment {
                width: parent.width
                height: cell.modelData.inBox ? parent.height : 12
                visible: cell.modelData.inBox || cell.modelData.cap
                last: !cell.modelData.inBox
                radius: 16
                fill: DS.alpha(cell.tone, 0.06)
                stroke: DS.alpha(cell.tone, 0.18)
            }
            IGMiniRow {
                x: 12
                width: parent.width - 24
                height: 36
                visible: cell.modelData.inBox
                username: cell.modelData.person.username
                detail: cell.modelData.person.detail
                detailColor: cell.modelData.person.detailColor !== "" ? DSTheme.color(cell.modelData.person.detailColor)
                                                                       : DSTheme.secondaryLabel
                onSelected: username => people.personSelected(username)
            }
        }
    }
}
