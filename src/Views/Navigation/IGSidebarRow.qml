import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Navigation

// One page: its tile, its title and its number. Choosing it shows the page.
ItemDelegate {
    id: root

    required property var row
    readonly property bool isCurrent: AppModel.tab === row.tab

    objectName: "page-" + row.tab
    height: 32
    leftPadding: 10
    rightPadding: 10
    highlighted: isCurrent
    onClicked: AppModel.tab = row.tab
    Accessible.name: row.title

    ToolTip.visible: hovered
    ToolTip.delay: 250
    ToolTip.text: row.tip

    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: 7
        color: root.isCurrent ? Qt.rgba(0.5, 0.4, 0.9, 0.18) : root.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.10) : "transparent"
    }

    contentItem: RowLayout {
        spacing: 9

        Rectangle {
            implicitWidth: 22
            implicitHeight: 22
            radius: 6.5
            color: "#8e6cf0"
        }
        Text {
            Layout.fillWidth: true
            text: root.row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            color: palette.windowText
        }
        Rectangle {
            visible: root.row.badge !== ""
            implicitWidth: badge.implicitWidth + 14
            implicitHeight: badge.implicitHeight + 3
            radius: height / 2
            color: root.row.isAlert ? "#ff3b30" : Qt.rgba(0.5, 0.5, 0.5, 0.18)

            Text {
                id: badge
                anchors.centerIn: parent
                text: root.row.badge
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.bold: true
                color: root.row.isAlert ? "white" : palette.placeholderText
            }
        }
    }
}
