import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Main

// A heading inside a page.
RowLayout {
    id: root

    required property sectionRow row

    spacing: 6

    DSIcon {
        visible: root.row.icon !== ""
        name: root.row.icon
        size: DS.headline
        color: root.row.isAlert ? DSTheme.lost : DSTheme.secondaryLabel
    }
    DSText {
        Layout.fillWidth: true
        text: root.row.title
        textStyle: DS.Headline
        color: root.row.isAlert ? DSTheme.lost : DSTheme.secondaryLabel

        IGTip {
            text: root.row.tip
        }
    }
}
