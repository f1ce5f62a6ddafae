import QtQuick
import QtQuick.Layouts
import Quenlith.Design

// Where a list has nothing to show: a symbol, a title and a line under it.
ColumnLayout {
    id: root

    required property var row

    spacing: 8

    Item { implicitHeight: 24 }
    DSIcon {
        Layout.alignment: Qt.AlignHCenter
        name: root.row.icon
        size: 30
        color: DSTheme.tertiaryLabel
    }
    DSText {
        Layout.alignment: Qt.AlignHCenter
        text: root.row.title
        textStyle: DS.Title3
        weight: Font.DemiBold
    }
    DSText {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 420
        text: root.row.subtitle
        textStyle: DS.Callout
        color: DSTheme.secondaryLabel
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Item { implicitHeight: 24 }
}
