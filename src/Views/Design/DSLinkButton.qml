import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A text that acts, in the accent colour, underlined under the pointer.
T.AbstractButton {
    id: link

    property color tint: DSTheme.accent
    property real size: DS.body
    property string symbol

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    Accessible.role: Accessible.Link
    Accessible.name: text
    opacity: enabled ? (pressed ? 0.7 : 1) : 0.45

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    // Return presses the button that Tab has reached, as Space does.
    Keys.onReturnPressed: event => {
        if (link.visualFocus)
            link.clicked();
        else
            event.accepted = false;
    }
    Keys.onEnterPressed: event => {
        if (link.visualFocus)
            link.clicked();
        else
            event.accepted = false;
    }

    contentItem: Row {
        spacing: 4

        DSIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: link.symbol !== ""
            name: link.symbol
            size: link.size
            color: link.tint
        }
        DSText {
            anchors.verticalCenter: parent.verticalCenter
            text: link.text
            size: link.size
            weight: Font.Medium
            color: link.tint
            font.underline: link.hovered
        }
    }

    background: DSFocusRing {
        visible: link.visualFocus
        radius: 4
    }
}
