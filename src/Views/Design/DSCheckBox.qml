import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A box to tick, with its label after it.
T.CheckBox {
    id: control

    implicitWidth: indicator.width + (text !== "" ? spacing + label.implicitWidth : 0) + leftPadding + rightPadding
    implicitHeight: Math.max(indicator.height, label.implicitHeight) + topPadding + bottomPadding
    padding: 2
    spacing: 6
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    opacity: enabled ? 1 : 0.45

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        width: 15
        height: 15
        radius: 4
        color: control.checked ? DSTheme.accent : DSTheme.card
        border.width: control.checked ? 0 : 1
        border.color: DSTheme.stroke

        DSIcon {
            anchors.centerIn: parent
            visible: control.checked
            name: "checkmark"
            size: 10
            color: "white"
        }
        DSFocusRing {
            visible: control.visualFocus
            radius: 5
        }
    }

    contentItem: DSText {
        id: label

        leftPadding: control.indicator.width + control.spacing
        text: control.text
        elide: Text.ElideRight
    }
}
