import QtQuick
import QtQuick.Layouts
import Quenlith.Design

// One figure of an engine panel with its caption; three in a row share the row's width.
ColumnLayout {
    id: stat

    property string value
    property string label
    property color color: DSTheme.label

    spacing: 0
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    DSText {
        text: stat.value
        textStyle: DS.Title3
        weight: Font.Bold
        color: stat.color
    }
    DSText {
        Layout.fillWidth: true
        text: stat.label
        textStyle: DS.Caption2
        color: DSTheme.secondaryLabel
        elide: Text.ElideRight
    }
}
