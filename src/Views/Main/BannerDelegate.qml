import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design

// The two status cards: the latest single-list import, and an import's progress, outcome and errors.
DSCard {
    id: root

    required property string kind
    required property var row

    padding: 14

    ColumnLayout {
        spacing: 6

        RowLayout {
            visible: root.kind === "latestImport"
            spacing: 6

            DSIcon {
                name: "slider.horizontal.3"
                size: DS.callout
                color: DSTheme.label
            }
            DSText {
                Layout.fillWidth: true
                text: root.kind === "latestImport" ? root.row.title : ""
                textStyle: DS.Callout
                weight: Font.DemiBold
            }
        }
        DSText {
            Layout.fillWidth: true
            visible: root.kind === "latestImport"
            text: root.kind === "latestImport" ? root.row.detail : ""
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
        }

        RowLayout {
            visible: root.kind === "importActivity" && root.row.isImporting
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
            visible: root.kind === "importActivity" && root.row.message !== ""
            spacing: 6

            DSIcon {
                name: "checkmark.circle.fill"
                size: DS.callout
                color: DSTheme.gained
            }
            DSText {
                Layout.fillWidth: true
                text: root.kind === "importActivity" ? root.row.message : ""
                textStyle: DS.Callout
                color: DSTheme.gained
                wrapMode: Text.WordWrap
            }
        }
        Repeater {
            model: root.kind === "importActivity" ? root.row.errors : []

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
