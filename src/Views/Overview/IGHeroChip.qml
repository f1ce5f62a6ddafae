import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Overview

// What the latest comparison found, on a capsule; one that leads to a page shows a chevron and takes clicks.
T.AbstractButton {
    id: root

    required property heroNote chip
    readonly property bool acts: chip.tab >= 0
    readonly property color ink: chip.color !== "" ? DSTheme.color(chip.color) : "white"

    enabled: acts
    hoverEnabled: acts
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 14
    Accessible.name: chip.text

    background: Rectangle {
        radius: height / 2
        color: DS.alpha(root.ink, root.hovered ? 0.22 : 0.16)
        border.width: 1
        border.color: DS.alpha(root.ink, 0.35)

        DSFocusRing {
            visible: root.visualFocus
            radius: height / 2
        }
    }

    contentItem: Item {
        RowLayout {
            id: row

            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 7

            DSIcon {
                name: root.chip.icon
                size: 12.5
                color: root.ink
            }
            DSText {
                Layout.fillWidth: true
                text: root.chip.text
                size: 12.5
                weight: Font.DemiBold
                color: "white"
                elide: Text.ElideRight
            }
            DSIcon {
                visible: root.acts
                name: "chevron.right"
                size: DS.caption2
                color: DS.alpha("white", 0.6)
            }
        }
    }
}
