import QtQuick
import QtQuick.Layouts
import Quenlith.Design

// The content of a tooltip with an icon: the symbol, then the title over its text.
Item {
    id: row

    property string icon
    property color color
    property string title
    property string text

    implicitHeight: layout.implicitHeight + 12

    RowLayout {
        id: layout

        x: 8
        y: 6
        width: row.width - 16
        spacing: 6

        Item {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            visible: row.icon !== ""

            DSIcon {
                anchors.centerIn: parent
                name: row.icon
                size: 11.5
                color: row.color
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            DSText {
                Layout.fillWidth: true
                text: row.title
                size: 11.5
                weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            DSText {
                Layout.fillWidth: true
                text: row.text
                size: 11
                color: DSTheme.secondaryLabel
                wrapMode: Text.Wrap
            }
        }
    }
}
