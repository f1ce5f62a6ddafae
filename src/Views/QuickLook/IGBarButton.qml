import QtQuick
import QtQuick.Templates as T
import Quenlith.Design
import Quenlith.Kit

// A borderless symbol of a browser's toolbar, with its tooltip.
T.AbstractButton {
    id: button

    property string symbol
    property string tip

    implicitWidth: 24
    implicitHeight: 24
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: tip
    opacity: enabled ? 1 : 0.35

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

    contentItem: DSIcon {
        name: button.symbol
        size: 13
        color: DSTheme.secondaryLabel
    }
    background: Rectangle {
        radius: 6
        color: button.down ? DSTheme.stroke : button.hovered && button.enabled ? DSTheme.hover : "transparent"

        DSFocusRing {
            visible: button.visualFocus
            radius: 6
        }
    }

    IGTip {
        text: button.tip
    }
}
