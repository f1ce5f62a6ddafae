import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design

// One group of a settings form: its title over a card of rows.
ColumnLayout {
    id: section

    property string title
    default property alias rows: body.data

    spacing: 6
    Layout.fillWidth: true

    DSText {
        Layout.leftMargin: 4
        text: section.title
        textStyle: DS.Headline
        color: DSTheme.secondaryLabel
    }
    DSCard {
        padding: 14
        radius: 12

        ColumnLayout {
            id: body
            spacing: 10
        }
    }
}
