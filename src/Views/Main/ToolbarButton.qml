import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quenlith.Design
import Quenlith.Kit

// A quiet toolbar control: a symbol and an optional text, with a tooltip.
T.Button {
    id: button

    property string symbol
    property string tip
    property color ink: DSTheme.secondaryLabel

    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 30
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: text !== "" ? text : tip
    opacity: enabled ? 1 : 0.45

    IGTip {
        text: button.tip
    }

    contentItem: DSButtonLabel {
        text: button.text
        symbol: button.symbol
        size: DS.callout
        color: button.ink
    }
    background: Rectangle {
        radius: 7
        color: button.down ? DSTheme.stroke : button.hovered ? DSTheme.hover : "transparent"

        DSFocusRing {
            visible: button.visualFocus
            radius: 7
        }
    }
}
