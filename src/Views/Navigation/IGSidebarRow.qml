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
    // Each field of the row read once: a switch of language gives every row a new title and tip, and each binding
    // that read the row itself ran again and copied the whole row, whether or not its own field changed.
    readonly property int tab: row.tab
    readonly property string title: row.title
    readonly property string symbol: row.icon
    readonly property int tintToken: row.tint
    readonly property string badgeText: row.badge
    readonly property bool isAlert: row.isAlert
    readonly property string tip: row.tip
    readonly property bool isCurrent: AppModel.tab === tab
    readonly property color tint: DSTheme.color(tintToken)

    objectName: "page-" + tab
    implicitHeight: 32
    leftPadding: 18
    rightPadding: 18
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    onClicked: AppModel.tab = tab
    Accessible.name: title
    Accessible.description: tip
    Accessible.selected: isCurrent

    IGTip {
        text: root.tip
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
                name: root.symbol
                size: 11
                color: "white"
            }
        }
        DSText {
            Layout.fillWidth: true
            text: root.title
            elide: Text.ElideRight
            font.weight: root.isCurrent ? Font.DemiBold : Font.Normal
        }
        Item {
            visible: root.badgeText !== ""
            implicitWidth: badge.implicitWidth + 14
            implicitHeight: badge.implicitHeight + 3

            DSFill {
                anchors.fill: parent
                radius: height / 2
                colors: root.isAlert ? DS.gradientOf(DSTheme.lost) : [DSTheme.hairline]
                vertical: true
            }
            DSText {
                id: badge
                anchors.centerIn: parent
                text: root.badgeText
                size: 11
                weight: Font.Bold
                color: root.isAlert ? "white" : DSTheme.secondaryLabel
            }
        }
    }
}
