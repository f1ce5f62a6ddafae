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

    // The handle and the marks from one lookup of the profile, composed in C++: a timeline gives many chips new
    // names at once.
    IGNameLabelModel {
        id: names

        username: chip.username
    }

    // Placed by hand rather than by a positioner: a timeline shows hundreds of chips, and each one that is given
    // another account would otherwise be laid out again piece by piece.
    contentItem: Item {
        implicitWidth: marks.implicitWidth > 0 ? marks.x + marks.implicitWidth : handle.x + handle.implicitWidth
        implicitHeight: Math.max(avatar.height, handle.implicitHeight)

        IGAvatar {
            id: avatar

            anchors.verticalCenter: parent.verticalCenter
            username: chip.username
            size: 18
        }
        DSText {
            id: handle

            x: avatar.width + 5
            anchors.verticalCenter: parent.verticalCenter
            text: names.handle
            textStyle: DS.Caption
            weight: Font.Medium
            // As a timeline's chip draws it, whose width is the sum of the letters' advances.
            font.preferShaping: false
            font.kerning: false
        }
        IGMarkIcons {
            id: marks

            x: handle.x + handle.implicitWidth + 5
            anchors.verticalCenter: parent.verticalCenter
            labels: names
            size: 9
        }
    }
    background: Rectangle {
        radius: height / 2
        color: chip.lit ? DSTheme.stroke : DSTheme.well
    }
}
