import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The snapshot's name, its date for files, and whether duplicates are skipped.
DSCard {
    id: card

    required property IGImportSheetModel sheet

    padding: 16

    ColumnLayout {
        spacing: 14

        IGImportSectionTitle {
            number: "03"
            title: Lang.t("Organize snapshot", "Organizar a listagem")
        }

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            DSText {
                text: Lang.t("Name (optional)", "Nome (opcional)")
                textStyle: DS.Caption
                weight: Font.Medium
                color: DSTheme.secondaryLabel
            }
            DSTextField {
                Layout.fillWidth: true
                text: card.sheet.form.name
                placeholderText: Lang.t("e.g. November check-in", "Ex.: acompanhamento de novembro")
                Accessible.name: Lang.t("Name (optional)", "Nome (opcional)")
                onTextEdited: card.sheet.form.name = text
            }
        }

        ColumnLayout {
            visible: card.sheet.form.source === "files"
            spacing: 8
            Layout.fillWidth: true

            DSSwitch {
                Layout.fillWidth: true
                text: Lang.t("Set snapshot date", "Definir a data da listagem")
                font.pixelSize: DS.callout
                checked: card.sheet.form.useCustomDate
                onToggled: card.sheet.form.useCustomDate = checked
            }
            RowLayout {
                visible: card.sheet.form.useCustomDate
                Layout.fillWidth: true
                DSText {
                    Layout.fillWidth: true
                    text: Lang.t("Export date", "Data do export")
                    textStyle: DS.Callout
                }
                DSDatePicker {
                    date: card.sheet.form.customDate
                    accessibleName: Lang.t("Export date", "Data do export")
                    onCommitted: picked => card.sheet.form.customDate = picked
                }
            }
            IGImportCaption {
                visible: !card.sheet.form.useCustomDate
                text: Lang.t("The date is detected from the filename or file modification date.",
                             "A data é identificada pelo nome ou pela modificação do arquivo.")
            }
        }

        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Skip duplicate snapshots", "Ignorar listagens duplicadas")
            font.pixelSize: DS.callout
            checked: card.sheet.form.skipDuplicates
            onToggled: card.sheet.form.skipDuplicates = checked
        }
        IGImportCaption {
            text: Lang.t("Same lists, same collection type, and same day.", "Mesmas listas, mesmo tipo de coleta e mesmo dia.")
        }
    }
}
