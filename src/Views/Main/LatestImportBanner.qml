import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Main

// The status card of the latest import, which held one list only.
DSCard {
    id: root

    required property latestImportRow row

    padding: 14

    ColumnLayout {
        spacing: 6

        RowLayout {
            spacing: 6

            DSIcon {
                name: "slider.horizontal.3"
                size: DS.callout
                color: DSTheme.label
            }
            DSText {
                Layout.fillWidth: true
                text: root.row.title
                textStyle: DS.Callout
                weight: Font.DemiBold
            }
        }
        DSText {
            Layout.fillWidth: true
            text: root.row.detail
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
        }
    }
}
