pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Design
import Quenlith.Tray

// The tray icon's panel, in a small frameless window beside the icon. It hides when it loses the focus, and on Esc.
Window {
    id: window

    signal showMainWindow

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: panel.width
    height: panel.implicitHeight
    color: DSTheme.canvas
    title: "Quenlith"
    onActiveChanged: {
        if (!active)
            hide()
    }

    Shortcut {
        // The standard keys have no type that the linter knows in this Qt.
        sequence: StandardKey.Cancel // qmllint disable unqualified
        onActivated: window.hide()
    }
    IGMenuBarPanel {
        id: panel
        onShow: {
            window.hide()
            window.showMainWindow()
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: DSTheme.hairline
    }
}
