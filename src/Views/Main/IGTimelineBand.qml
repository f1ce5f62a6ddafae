pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Main

// One band of a timeline card with its piece of the rail: the dot beside the card's head, and the connector that runs
// down beside the rest of the card and the gap under it. The last card's connector is there but not seen.
Item {
    id: band

    required property timelineRow row
    property bool isHead: false
    default property alias content: holder.data

    readonly property real cardX: 28
    // The row's fields, each read once: a scroll gives many bands another row, and a binding that reads a field of
    // the row copies the whole of it, while one on these runs again only when the field changes.
    readonly property int gapAbove: row.gapAbove
    readonly property bool endsCard: row.endsCard
    readonly property bool isLastCard: row.isLastCard
    readonly property real bottomGap: endsCard ? 16 + 14 : 0

    // Out of sight while the list keeps it aside, its chips follow the language and the profiles again once reused.
    // The mark is looked up once: a scroll sets many bands aside and takes them back at every step.
    readonly property SetAside aside: SetAside
    ListView.onPooled: aside.held = true
    ListView.onReused: aside.held = false

    implicitHeight: gapAbove + holder.childrenRect.height + bottomGap

    CardSlice {
        x: band.cardX
        width: band.width - band.cardX
        height: band.height - (band.endsCard ? 14 : 0)
        isFirst: band.isHead
        isLast: band.endsCard
    }

    Item {
        id: holder

        x: band.cardX + 16
        y: band.gapAbove
        width: band.width - band.cardX - 32
        height: childrenRect.height
    }

    // The rail.
    Rectangle {
        x: 6
        y: band.isHead ? 34 : 0
        width: 2
        height: band.height - y
        color: DSTheme.secondaryLabel
        opacity: band.isLastCard ? 0 : 0.22
    }
    // The dot, beside the head only.
    DSLoader {
        active: band.isHead
        y: 20
        width: 14
        height: 14
        sourceComponent: Item {
            DSShadow {
                anchors.fill: parent
                anchors.margins: -margin
                visible: band.row.hasChanges
                radius: 7
                blur: 5
                color: DS.alpha(DSTheme.pink, 0.5)
            }
            DSFill {
                anchors.fill: parent
                radius: 7
                colors: band.row.hasChanges ? DSTheme.gradient : [DS.alpha(DSTheme.secondaryLabel, 0.5)]
            }
            Rectangle {
                anchors.fill: parent
                radius: 7
                color: "transparent"
                border.width: 2.5
                border.color: DSTheme.canvas
            }
        }
    }
}
