import QtQuick
import QtQuick.Layouts
import Quenlith.Design

// The row at the top of an engine panel: the engine's round badge, the panel's name and one line of state.
RowLayout {
    id: header

    property string icon
    property color color: DSTheme.accent
    property string title
    property string subtitle

    spacing: 12
    Layout.fillWidth: true

    Item {
        Layout.preferredWidth: 38
        Layout.preferredHeight: 38
        Layout.alignment: Qt.AlignVCenter
        DSFill {
            anchors.fill: parent
            radius: 19
            colors: [Qt.lighter(header.color, 1.25), header.color]
        }
        DSIcon {
            anchors.centerIn: parent
            name: header.icon
            size: 16
            color: "white"
        }
    }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
        DSText {
            Layout.fillWidth: true
            text: header.title
            textStyle: DS.Headline
            elide: Text.ElideRight
        }
        DSText {
            Layout.fillWidth: true
            text: header.subtitle
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
