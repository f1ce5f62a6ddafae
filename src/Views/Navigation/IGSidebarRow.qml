import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation

// One page: its tile, its title and its number. Choosing it shows the page.
T.ItemDelegate {
    id: root

    required property sidebarRow row
    readonly property bool isCurrent: AppModel.tab === row.tab
    readonly property color tint: DSTheme.color(row.tint)

    objectName: "page-" + row.tab
    implicitHeight: 32
    leftPadding: 18
    rightPadding: 18
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    onClicked: AppModel.tab = row.tab
    Accessible.name: row.title
    Accessible.description: row.tip
    Accessible.selected: isCurrent

    IGTip {
        text: root.row.tip
    }

    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: 8
        color: root.isCurrent ? DS.alpha(DSTheme.accent, DSTheme.dark ? 0.24 : 0.13)
                              : root.hovered ? DSTheme.hover : "transparent"

        DSFocusRing {
            visible: root.isCurrent && root.ListView.view.activeFocus
            radius: 8
        }
    }

    contentItem: RowLayout {
        spacing: 9

        Item {
            implicitWidth: 22
            implicitHeight: 22

            DSFill {
                anchors.fill: parent
                radius: 6.5
                colors: DS.gradientOf(root.tint)
                vertical: true
            }
            DSIcon {
                anchors.centerIn: parent
                name: root.row.icon
                size: 11
                color: "white"
            }
        }
        DSText {
            Layout.fillWidth: true
            text: root.row.title
            elide: Text.ElideRight
            font.weight: root.isCurrent ? Font.DemiBold : Font.Normal
        }
        Item {
            visible: root.row.badge !== ""
            implicitWidth: badge.implicitWidth + 14
            implicitHeight: badge.implicitHeight + 3

            DSFill {
                anchors.fill: parent
                radius: height / 2
                colors: root.row.isAlert ? DS.gradientOf(DSTheme.lost) : [DSTheme.hairline]
                vertical: true
            }
            DSText {
                id: badge
                anchors.centerIn: parent
                text: root.row.badge
                size: 11
                weight: Font.Bold
                color: root.row.isAlert ? "white" : DSTheme.secondaryLabel
            }
        }
    }
}
