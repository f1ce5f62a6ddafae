import QtQuick
import Quenlith.Design

// The ring around the control that has the keyboard's focus. Put it in the control's background.
Rectangle {
    property real gap: 2

    anchors.fill: parent
    anchors.margins: -(gap + border.width)
    color: "transparent"
    border.width: 2
    border.color: DS.alpha(DSTheme.accent, 0.7)
}
