import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Insights

// One key figure: its symbol and name, the figure in large digits, a bar for a share, and a line of context.
IGCard {
    id: tile

    required property keyFigure kpi
    readonly property color ink: DSTheme.color(kpi.color)

    padding: 16

    ColumnLayout {
        spacing: 8

        RowLayout {
            spacing: 8

            DSIconTile {
                icon: tile.kpi.icon
                color: tile.ink
                size: 26
            }
            DSEyebrow {
                objectName: "kpiTitle"
                Layout.fillWidth: true
                text: tile.kpi.title
                elide: Text.ElideRight
            }
        }
        DSText {
            Layout.fillWidth: true
            text: tile.kpi.value
            size: 30
            weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            elide: Text.ElideRight
        }
        Rectangle {
            id: track

            Layout.fillWidth: true
            visible: tile.kpi.progress >= 0
            implicitHeight: 6
            radius: 3
            color: DSTheme.well

            DSFill {
                height: parent.height
                width: Math.max(6, Math.min(1, Math.max(0, tile.kpi.progress)) * track.width)
                radius: 3
                colors: DS.gradientOf(tile.ink)
            }
        }
        DSText {
            Layout.fillWidth: true
            text: tile.kpi.caption
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
