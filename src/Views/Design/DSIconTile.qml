import QtQuick
import Quenlith.Design

// A symbol on a rounded square: on a light wash of its colour, or white on the colour's gradient when filled.
Item {
    id: tile

    property string icon
    property color color: DSTheme.accent
    property real size: 32
    property bool filled: false

    implicitWidth: size
    implicitHeight: size

    DSFill {
        anchors.fill: parent
        radius: tile.size * 0.32
        colors: tile.filled ? DS.gradientOf(tile.color) : [DS.alpha(tile.color, 0.14)]
        vertical: true
    }
    DSIcon {
        anchors.centerIn: parent
        name: tile.icon
        size: tile.size * 0.45
        color: tile.filled ? "white" : tile.color
    }
}
