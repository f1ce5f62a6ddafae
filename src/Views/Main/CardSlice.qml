pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Design
import Quenlith.Main

// One row's band of a card that a run of rows shares: the first band rounds the top corners, the last the bottom
// ones, and the fill, border and shadow run on unbroken between them. Each band draws the card as if it went on
// past its ends and clips it there, so that a long run costs no more than the rows on screen. Only the two ends
// blur a shadow; between them the shadow beside the card is the same all the way down, and a gradient draws it.
Item {
    id: slice

    property bool isFirst: false
    property bool isLast: false
    property real radius: 20

    // Far enough for the shadows below the card and beside it.
    readonly property real reach: 32
    readonly property real beyond: reach + radius

    Item {
        x: -slice.reach
        y: slice.isFirst ? -slice.reach : 0
        width: slice.width + 2 * slice.reach
        height: slice.height + (slice.isFirst ? slice.reach : 0) + (slice.isLast ? slice.reach : 0)
        clip: true

        Item {
            x: slice.reach
            y: slice.isFirst ? slice.reach : -slice.beyond
            width: slice.width
            height: slice.height + (slice.isFirst ? 0 : slice.beyond) + (slice.isLast ? 0 : slice.beyond)

            DSLoader {
                anchors.fill: parent
                active: slice.isFirst || slice.isLast
                sourceComponent: DSElevation {
                    radius: slice.radius
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: slice.radius
                color: DSTheme.card
                border.width: 1
                border.color: DSTheme.hairline
            }
        }
    }
    Rectangle {
        x: -width
        width: 10
        height: slice.height
        visible: !slice.isFirst && !slice.isLast
        gradient: CardSides.leading
    }
    Rectangle {
        x: slice.width
        width: 10
        height: slice.height
        visible: !slice.isFirst && !slice.isLast
        gradient: CardSides.trailing
    }
}
