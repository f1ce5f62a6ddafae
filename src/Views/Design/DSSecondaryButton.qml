import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// The other actions: a quiet capsule that darkens under the pointer.
T.Button {
    id: button

    property color tint: DSTheme.label
    property string symbol

    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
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
        size: 12.5
        color: button.tint
    }

    background: Rectangle {
        radius: height / 2
        color: button.hovered ? DSTheme.stroke : DSTheme.well
        border.width: 1
        border.color: DSTheme.hairline

        DSFocusRing {
            visible: button.visualFocus
            radius: height / 2
        }
    }
}
