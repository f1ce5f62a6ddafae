import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A whole number that arrows step up and down, with the keyboard's arrows too. `text` is the figure as shown, which
// the caller's view model composes; it defaults to the plain number.
T.SpinBox {
    id: control

    property string text: String(value)
    property string accessibleName

    editable: false
    focusPolicy: Qt.StrongFocus
    spacing: 6
    leftPadding: 8
    rightPadding: arrows.width + spacing
    topPadding: 3
    bottomPadding: 3
    implicitWidth: Math.max(56, contentItem.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(24, contentItem.implicitHeight + topPadding + bottomPadding)
    Accessible.name: accessibleName
    opacity: enabled ? 1 : 0.45

    contentItem: DSText {
        text: control.text
        horizontalAlignment: Text.AlignRight
    }

    up.indicator: Item {
        x: arrows.x
        y: arrows.y
        width: arrows.width
        height: arrows.height / 2

        DSIcon {
            anchors.centerIn: parent
            name: "chevron.up"
            size: 8
            color: control.up.pressed ? DSTheme.accent : DSTheme.secondaryLabel
            opacity: control.value < control.to ? 1 : 0.35
        }
    }
    down.indicator: Item {
        x: arrows.x
        y: arrows.y + arrows.height / 2
        width: arrows.width
        height: arrows.height / 2

        DSIcon {
            anchors.centerIn: parent
            name: "chevron.down"
            size: 8
            color: control.down.pressed ? DSTheme.accent : DSTheme.secondaryLabel
            opacity: control.value > control.from ? 1 : 0.35
        }
    }

    background: Item {
        Rectangle {
            width: arrows.x - control.spacing / 2
            height: parent.height
            radius: 6
            color: DSTheme.well
            border.width: 1
            border.color: DSTheme.hairline
        }
        Rectangle {
            id: arrows

            x: parent.width - width
            width: 16
            height: parent.height
            radius: 5
            color: DSTheme.well
            border.width: 1
            border.color: DSTheme.hairline
        }
        DSFocusRing {
            visible: control.visualFocus
            radius: 7
        }
    }
}
