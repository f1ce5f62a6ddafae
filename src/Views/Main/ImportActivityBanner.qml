import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Main

// The status card of an import: its progress, its outcome and its errors.
DSCard {
    id: root

    required property importActivityRow row

    padding: 14

    ColumnLayout {
        spacing: 6

        RowLayout {
            visible: root.row.isImporting
            spacing: 6

            DSSpinner {
                implicitWidth: 16
                implicitHeight: 16
                running: visible
            }
            DSText {
                text: Lang.t("Importing…", "Importando…")
                textStyle: DS.Callout
            }
        }
        RowLayout {
            visible: root.row.message !== ""
            spacing: 6

            DSIcon {
                name: "checkmark.circle.fill"
                size: DS.callout
                color: DSTheme.gained
            }
            DSText {
                Layout.fillWidth: true
                text: root.row.message
                textStyle: DS.Callout
                color: DSTheme.gained
                wrapMode: Text.WordWrap
            }
        }
        Repeater {
            model: root.row.errors

            RowLayout {
                required property string modelData
                spacing: 6

                DSIcon {
                    name: "exclamationmark.triangle.fill"
                    size: DS.callout
                    color: DSTheme.warn
                }
                DSText {
                    Layout.fillWidth: true
                    text: parent.modelData
                    textStyle: DS.Callout
                    color: DSTheme.warn
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
