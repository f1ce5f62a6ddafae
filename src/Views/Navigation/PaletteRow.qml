import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Kit

// One entry of the palette, under its section's title where a section begins.
Column {
    id: root

    required property var modelData
    required property int index
    property bool isSelected: false
    readonly property color tint: modelData.tint !== undefined ? DSTheme.color(modelData.tint) : DSTheme.accent

    signal pointed()
    signal chosen()

    objectName: "paletteRow-" + index
    leftPadding: 8
    rightPadding: 8

    DSEyebrow {
        visible: root.modelData.header !== ""
        text: root.modelData.header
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
                visible: root.modelData.kind !== "account"
                icon: root.modelData.icon ?? ""
                color: root.tint
                size: 28
                filled: root.isSelected
            }
            IGAvatar {
                visible: root.modelData.kind === "account"
                username: root.modelData.kind === "account" ? root.modelData.title : ""
                size: 28
                hoverCard: false
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                DSText {
                    Layout.fillWidth: true
                    text: (root.modelData.kind === "account" ? "@" : "") + root.modelData.title
                    textStyle: DS.Callout
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                DSText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.modelData.subtitle ?? ""
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                }
            }
            DSText {
                visible: text !== ""
                text: root.modelData.shortcut ?? ""
                textStyle: DS.Caption
                font.family: "monospace"
                color: DSTheme.secondaryLabel
            }
            DSText {
                visible: root.modelData.kind === "account"
                text: root.modelData.relation ?? ""
                textStyle: DS.Caption
                weight: Font.DemiBold
                color: root.modelData.relationTint >= 0 ? DSTheme.color(root.modelData.relationTint)
                                                        : DSTheme.secondaryLabel
            }
            DSIcon {
                visible: root.modelData.isStarred === true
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
