import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// A signed change in a capsule, in the gain or loss colour by whether it is good news; white on a dark ground.
Item {
    id: pill

    property alias delta: model.delta
    property alias positiveIsGood: model.positiveIsGood
    property bool onDark: false

    readonly property color ink: onDark ? "white" : model.good ? DSTheme.gained : DSTheme.lost

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6

    IGDeltaPillModel {
        id: model
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: pill.onDark ? DS.alpha("white", 0.22) : DS.alpha(pill.ink, 0.14)
        border.width: 0.5
        border.color: DS.alpha(pill.ink, 0.25)
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: 3

        DSIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: model.rising ? "arrow.up.right" : "arrow.down.right"
            size: DS.caption2
            color: pill.ink
        }
        DSText {
            anchors.verticalCenter: parent.verticalCenter
            text: model.text
            textStyle: DS.Caption
            weight: Font.Bold
            color: pill.ink
        }
    }
    IGTip {
        text: model.tip
    }
}
