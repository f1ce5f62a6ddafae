import QtQuick
import Quenlith.Design

// The two shadows under a card: a contact shadow and an ambient one, deeper when lifted. Lay it over the card's shape.
Item {
    id: elevation

    property bool on: true
    property bool lifted: false
    property real radius: 0

    visible: on

    DSShadow {
        anchors.fill: parent
        anchors.margins: -margin
        radius: elevation.radius
        color: DSTheme.color(elevation.lifted ? DSColor.LiftedShadow : DSColor.AmbientShadow)
        blur: elevation.lifted ? 22 : 14
        offsetY: elevation.lifted ? 10 : 6
    }
    DSShadow {
        anchors.fill: parent
        anchors.margins: -margin
        radius: elevation.radius
        color: DSTheme.color(DSColor.ContactShadow)
        blur: 1
        offsetY: 1
    }
}
