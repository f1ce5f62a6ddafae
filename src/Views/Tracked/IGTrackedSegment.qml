import QtQuick

// A horizontal slice of a rounded, outlined box, so that a box can span several rows of one list: the first slice
// shows its top corners, the last its bottom corners, the others only its sides.
Item {
    id: segment

    property bool first: false
    property bool last: false
    property real radius: 20
    property color fill: "transparent"
    property color stroke: "transparent"

    clip: true

    Rectangle {
        readonly property real overhang: segment.radius + 1

        y: segment.first ? 0 : -overhang
        width: segment.width
        height: segment.height + (segment.first ? 0 : overhang) + (segment.last ? 0 : overhang)
        radius: segment.radius
        color: segment.fill
        border.width: 1
        border.color: segment.stroke
    }
}
