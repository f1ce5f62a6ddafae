pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Overview

// One kind of change of the newest comparison: how many, the first few people, and a way to all of them.
Item {
    id: root

    required property sinceLastColumn column
    readonly property color ink: DSTheme.color(column.color)

    signal selected(string username)
    signal seeAll(int tab)

    implicitHeight: content.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: root.column.empty ? DSTheme.well : DS.alpha(root.ink, 0.07)
        border.width: root.column.empty ? 0 : 1
        border.color: DS.alpha(root.ink, 0.2)
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            DSIconTile {
                icon: root.column.icon
                color: root.ink
                size: 28
                filled: !root.column.empty

                IGHoverTip {
                    tipWidth: 240
                    tip: Component {
                        IGTipRow {
                            width: IGTooltip.contentWidth
                            icon: root.column.icon
                            color: root.ink
                            title: root.column.tipTitle
                            text: root.column.tip
                        }
                    }
                }
            }
            DSText {
                Layout.fillWidth: true
                text: root.column.title
                textStyle: DS.Subheadline
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            DSText {
                text: root.column.count
                size: 22
                weight: Font.Bold
                color: root.column.empty ? DSTheme.secondaryLabel : root.ink
            }
        }
        DSText {
            visible: root.column.empty
            topPadding: 4
            bottomPadding: 4
            text: root.column.nobody
            textStyle: DS.Callout
            color: DSTheme.tertiaryLabel
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: !root.column.empty
            spacing: 1

            Repeater {
                model: ValueRows {
                    values: root.column.rows
                }

                IGMiniRow {
                    required property personRemark row
                    Layout.fillWidth: true
                    username: row.username
                    detail: row.detail
                    detailColor: DSTheme.color(row.color)
                    onSelected: username => root.selected(username)
                }
            }
        }
        DSLinkButton {
            visible: root.column.seeAll !== ""
            text: root.column.seeAll
            size: DS.callout
            onClicked: root.seeAll(root.column.tab)
        }
    }
}
