import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A panel that floats over the window beside what opened it, and closes on Escape or a click outside.
T.Popup {
    id: popover

    padding: 12
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    margins: 8

    // What Tab had reached before the panel opened gets the focus back with its ring, not only the focus.
    property Item focusBefore: null
    onAboutToShow: {
        const window = parent ? parent.Window.window : null;
        const focused = window ? window.activeFocusItem : null;
        focusBefore = focused && focused.visualFocus === true ? focused : null;
    }
    onClosed: {
        if (focusBefore && focusBefore.visible)
            focusBefore.forceActiveFocus(Qt.TabFocusReason);
        focusBefore = null;
    }

    background: Item {
        DSElevation {
            anchors.fill: parent
            lifted: true
            radius: 12
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: DSTheme.raised
            border.width: 1
            border.color: DSTheme.hairline
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 120
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 90
        }
    }
}
