import QtQuick
import QtQuick.Window
import Quenlith.Design
import Quenlith.Kit

// The floating panel of `IGTooltip`. It never takes the focus and lets the pointer through.
Window {
    id: panel

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus | Qt.WindowTransparentForInput
    color: "transparent"
    width: Math.max(1, loader.width)
    height: Math.max(1, loader.height)

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: DSTheme.raised
        border.width: 1
        border.color: DSTheme.stroke
    }
    DSLoader {
        id: loader

        width: IGTooltip.contentWidth
        sourceComponent: IGTooltip.content
        onLoaded: IGTooltip.place(width, (item as Item).implicitHeight)
        onHeightChanged: if (item) IGTooltip.place(width, height)
    }
    Connections {
        target: IGTooltip

        function onContentChanged() {
            // The same view shown again is laid out afresh, for its texts of the moment.
            loader.active = false
            loader.active = true
        }
    }
}
