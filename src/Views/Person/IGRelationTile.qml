import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Person

// Whether one relation holds, and since when.
Rectangle {
    id: tile

    required property personTile tile

    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: DSTheme.well

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 4

        DSText {
            Layout.fillWidth: true
            text: tile.tile.title
            textStyle: DS.Caption2
            weight: Font.Bold
            font.letterSpacing: 1
            color: DSTheme.secondaryLabel
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            DSIcon {
                name: tile.tile.symbol
                size: DS.title3
                color: DSTheme.color(tile.tile.color)
            }
            DSText {
                Layout.fillWidth: true
                text: tile.tile.word
                textStyle: DS.Title3
                weight: Font.Bold
                elide: Text.ElideRight
            }
        }
        DSText {
            Layout.fillWidth: true
            text: tile.tile.since
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            // A long span takes a second line rather than being cut; the row keeps both tiles at one height.
            wrapMode: Text.Wrap
        }
    }
}
