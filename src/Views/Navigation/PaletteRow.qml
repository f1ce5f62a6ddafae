import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation

// One entry of the palette, under its section's title where a section begins.
Column {
    id: root

    required property paletteEntry row
    required property int index
    property bool isSelected: false
    readonly property color tint: root.row.tint >= 0 ? DSTheme.color(root.row.tint) : DSTheme.accent

    signal pointed()
    signal chosen()

    objectName: "paletteRow-" + index
    leftPadding: 8
    rightPadding: 8

    DSEyebrow {
        visible: root.row.header !== ""
        text: root.row.header
        leftPadding: 12
        rightPadding: 12
        topPadding: root.index === 0 ? 4 : 10
        bottomPadding: 2
    }
    Rectangle {
        width: root.width - 16
        implicitHeight: row.implicitHeight + 14
        radius: 12
        color: root.isSelected ? DS.alpha(DSTheme.pink, 0.12) : "transparent"
        border.color: root.isSelected ? DS.alpha(DSTheme.pink, 0.30) : "transparent"
        border.width: 1

        RowLayout {
            id: row
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            DSIconTile {
                visible: !root.row.isAccount
                icon: root.row.icon
                color: root.tint
                size: 28
                filled: root.isSelected
            }
            IGAvatar {
                visible: root.row.isAccount
                username: root.row.username
                size: 28
                hoverCard: false
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                DSText {
                    Layout.fillWidth: true
                    text: root.row.title
                    textStyle: DS.Callout
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                DSText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.row.subtitle
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                }
            }
            DSText {
                visible: text !== ""
                text: root.row.shortcut
                textStyle: DS.Caption
                font.family: "monospace"
                color: DSTheme.secondaryLabel
            }
            DSText {
                visible: root.row.isAccount
                text: root.row.relation
                textStyle: DS.Caption
                weight: Font.DemiBold
                color: root.row.relationTint >= 0 ? DSTheme.color(root.row.relationTint) : DSTheme.secondaryLabel
            }
            DSIcon {
                visible: root.row.isStarred
                name: "star.fill"
                size: DS.caption
                color: DSTheme.star
            }
        }

        HoverHandler {
            // Only a pointer that really moves takes the selection, not a list that scrolls under a still one.
            property point last
            onPointChanged: {
                if (hovered && (point.position.x !== last.x || point.position.y !== last.y) && last.x >= 0)
                    root.pointed()
                last = point.position
            }
            onHoveredChanged: if (!hovered) last = Qt.point(-1, -1)
            Component.onCompleted: last = Qt.point(-1, -1)
        }
        TapHandler {
            onTapped: root.chosen()
        }
    }
}
