import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Import

// The numbered heading of a card of the import sheet.
RowLayout {
    id: heading

    property string number
    property string title

    spacing: 8

    Rectangle {
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        radius: 7
        color: DS.alpha(DSTheme.pink, 0.1)
        DSText {
            anchors.centerIn: parent
            text: heading.number
            textStyle: DS.Caption2
            weight: Font.Bold
            color: DSTheme.pink
        }
    }
    DSText {
        text: heading.title
        textStyle: DS.Headline
        Layout.fillWidth: true
    }
}
