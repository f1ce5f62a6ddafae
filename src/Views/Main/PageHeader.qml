import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Main

// The title of a page beside its tile.
RowLayout {
    id: root

    required property pageHeaderRow row
    property string activeFilter
    property string peekHint
    readonly property color tint: DSTheme.color(row.tint)

    spacing: 12

    Item {
        Layout.alignment: Qt.AlignVCenter
        Layout.bottomMargin: 6
        implicitWidth: 40
        implicitHeight: 40

        DSShadow {
            anchors.fill: parent
            anchors.margins: -margin
            radius: 40 * 0.32
            color: DS.alpha(root.tint, 0.35)
            blur: 8
            offsetY: 3
        }
        DSIconTile {
            icon: root.row.icon
            color: root.tint
            size: 40
            filled: true
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        spacing: 3

        DSText {
            Layout.fillWidth: true
            text: root.row.title
            size: 22
            weight: Font.Bold
        }
        DSText {
            Layout.fillWidth: true
            text: root.row.blurb
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
        }
        Row {
            visible: root.row.isSearchable
            spacing: 14

            Row {
                spacing: 4

                DSIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "eye"
                    size: DS.caption
                    color: DSTheme.tertiaryLabel
                }
                DSText {
                    objectName: "peekHint"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.peekHint
                    textStyle: DS.Caption
                    color: DSTheme.tertiaryLabel
                }
            }
            Row {
                visible: root.activeFilter !== ""
                spacing: 4

                DSIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "line.3.horizontal.decrease.circle.fill"
                    size: DS.caption
                    color: DSTheme.pink
                }
                DSText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.activeFilter
                    textStyle: DS.Caption
                    color: DSTheme.pink
                }
            }
        }
    }
}
