import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// A capsule label, washed in its colour, that explains itself in a tooltip when its label has an explanation.
Item {
    id: badge

    property alias text: model.text
    property color color: DSTheme.accent
    property string icon

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6

    IGBadgeModel {
        id: model
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: DS.alpha(badge.color, 0.13)
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        DSIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: badge.icon !== ""
            name: badge.icon
            size: DS.caption
            color: badge.color
        }
        DSText {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            textStyle: DS.Caption
            weight: Font.DemiBold
            color: badge.color
        }
    }
    IGTip {
        text: model.tip
    }
}
