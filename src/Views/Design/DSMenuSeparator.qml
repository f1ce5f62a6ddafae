import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// The line between groups of a `DSMenu`.
T.MenuSeparator {
    topPadding: 4
    bottomPadding: 4
    leftPadding: 8
    rightPadding: 8
    implicitWidth: 100
    implicitHeight: 9

    contentItem: Rectangle {
        implicitHeight: 1
        color: DSTheme.separator
    }
}
