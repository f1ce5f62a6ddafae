import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Main

// The head of one snapshot's events: its day, the span compared and how many people, in the colour of the page.
RowLayout {
    id: root

    required property eventGroupRow row

    spacing: 8

    DSText {
        Layout.alignment: Qt.AlignBaseline
        text: root.row.day
        textStyle: DS.Headline
    }
    DSText {
        Layout.alignment: Qt.AlignBaseline
        Layout.fillWidth: true
        text: root.row.range
        textStyle: DS.Callout
        color: DSTheme.secondaryLabel
        elide: Text.ElideRight
    }
    DSText {
        Layout.alignment: Qt.AlignBaseline
        text: root.row.count
        textStyle: DS.Callout
        weight: Font.Bold
        color: DSTheme.color(root.row.tint)
    }
}
