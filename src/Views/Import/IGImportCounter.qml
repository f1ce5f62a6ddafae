import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Import

// One live figure of the download, on a wash of its colour.
Rectangle {
    id: counter

    property string label
    property string count
    property color tone

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: DS.alpha(tone, 0.07)

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 5

        DSText {
            text: counter.count
            size: 30
            weight: Font.Bold
            color: counter.tone
        }
        DSText {
            text: counter.label
            textStyle: DS.Caption
            color: DS.alpha(counter.tone, 0.75)
        }
    }
}
