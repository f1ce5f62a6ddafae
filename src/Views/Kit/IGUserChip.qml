import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// A small clickable capsule of one account: its avatar, its handle and its marks.
AbstractAccountButton {
    id: chip

    leftPadding: 3
    rightPadding: 9
    topPadding: 3
    bottomPadding: 3

    contentItem: Row {
        spacing: 5

        IGAvatar {
            anchors.verticalCenter: parent.verticalCenter
            username: chip.username
            size: 18
        }
        DSText {
            anchors.verticalCenter: parent.verticalCenter
            text: "@" + chip.username
            textStyle: DS.Caption
            weight: Font.Medium
        }
        IGAccountMarks {
            anchors.verticalCenter: parent.verticalCenter
            username: chip.username
            size: 9
        }
    }
    background: Rectangle {
        radius: height / 2
        color: chip.lit ? DSTheme.stroke : DSTheme.well
    }
}
