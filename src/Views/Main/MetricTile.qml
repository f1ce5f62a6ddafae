import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation

// One figure: its tile and title, its value, and how it changed since the snapshot before.
T.AbstractButton {
    id: tile

    required property var metric
    readonly property color tint: DSTheme.color(metric.tint)

    objectName: "metric-" + metric.tab
    hoverEnabled: true
    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    Accessible.name: metric.title + " " + metric.value
    onClicked: AppModel.go(metric.tab)

    background: Item {
        DSElevation {
            anchors.fill: parent
            radius: 20
            lifted: tile.hovered
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: tile.hovered ? DSTheme.raised : DSTheme.card
            border.color: DSTheme.hairline
            border.width: 1
        }
    }

    contentItem: ColumnLayout {
        id: column
        spacing: 10

        RowLayout {
            spacing: 8

            DSIconTile {
                icon: tile.metric.icon
                color: tile.tint
                size: 28
            }
            DSEyebrow {
                Layout.fillWidth: true
                text: tile.metric.title
                elide: Text.ElideRight
            }
        }
        RowLayout {
            spacing: 8

            DSText {
                Layout.alignment: Qt.AlignBottom
                text: tile.metric.value
                size: 28
                weight: Font.Bold
                color: tile.metric.isAvailable ? DSTheme.label : DSTheme.tertiaryLabel
            }
            DSText {
                visible: tile.metric.delta !== ""
                text: tile.metric.delta
                textStyle: DS.Caption
                weight: Font.Bold
                color: tile.metric.isGood ? DSTheme.gained : DSTheme.lost
                leftPadding: 7
                rightPadding: 7
                topPadding: 2
                bottomPadding: 2

                Rectangle {
                    z: -1
                    anchors.fill: parent
                    radius: height / 2
                    color: DS.alpha(tile.metric.isGood ? DSTheme.gained : DSTheme.lost, 0.14)
                }
            }
            IGSparkline {
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                values: tile.metric.series
                color: tile.tint
            }
        }
    }
}
