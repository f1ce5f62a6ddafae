import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// The main action: a filled capsule in the brand gradient, or in the gradient of `tint` when one is given.
T.Button {
    id: button

    property bool large: false
    property color tint: "transparent"
    property string symbol

    readonly property bool isTinted: tint.a > 0

    leftPadding: large ? 16 : 12
    rightPadding: leftPadding
    topPadding: large ? 9 : 6
    bottomPadding: topPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    scale: pressed ? 0.97 : 1
    opacity: enabled ? 1 : 0.45
    Behavior on scale {
        DSSpring {
            response: 0.15
            damping: 0.85
        }
    }

    // Return presses the button that Tab has reached, as Space does.
    Keys.onReturnPressed: event => {
        if (button.visualFocus)
            button.clicked();
        else
            event.accepted = false;
    }
    Keys.onEnterPressed: event => {
        if (button.visualFocus)
            button.clicked();
        else
            event.accepted = false;
    }

    contentItem: DSButtonLabel {
        text: button.text
        symbol: button.symbol
        size: button.large ? 13.5 : 12.5
        color: "white"
    }

    background: Item {
        DSShadow {
            anchors.fill: parent
            anchors.margins: -margin
            radius: height / 2
            color: DS.alpha(button.isTinted ? button.tint : DSTheme.pink, button.pressed ? 0.15 : 0.32)
            blur: 8
            offsetY: 3
        }
        DSFill {
            anchors.fill: parent
            radius: height / 2
            colors: button.isTinted ? DS.gradientOf(button.tint) : DSTheme.gradient
            vertical: button.isTinted
            gloss: true
            strokeColor: DS.alpha("white", 0.18)
            strokeWidth: 0.5
        }
        DSFocusRing {
            visible: button.visualFocus
            radius: height / 2
        }
    }
}
