import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A thin scroll bar that shows while the view moves or the pointer is over it.
T.ScrollBar {
    id: bar

    implicitWidth: orientation === Qt.Vertical ? 10 : 100
    implicitHeight: orientation === Qt.Vertical ? 100 : 10
    padding: 2
    minimumSize: 0.05
    visible: policy !== T.ScrollBar.AlwaysOff && size < 1

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: bar.pressed ? DSTheme.secondaryLabel : DSTheme.tertiaryLabel
        opacity: bar.active || bar.hovered ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
    }
}
