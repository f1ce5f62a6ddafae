import QtQuick
import Quenlith.Design

// A button's label: an optional symbol, then the text, semibold.
Row {
    id: label

    property string text
    property string symbol
    property real size: 12.5
    property color color: DSTheme.label

    spacing: 5

    DSIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: label.symbol !== ""
        name: label.symbol
        size: label.size
        color: label.color
    }
    DSText {
        anchors.verticalCenter: parent.verticalCenter
        visible: label.text !== ""
        text: label.text
        size: label.size
        weight: Font.DemiBold
        color: label.color
    }
}
