import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// What the import will do with the current choices, beside the configuration in every phase.
DSCard {
    id: card

    required property IGImportSheetModel sheet

    padding: 18

    ColumnLayout {
        spacing: 16

        RowLayout {
            DSIcon {
                name: "text.badge.checkmark"
                size: DS.headline
                color: DSTheme.violet
            }
            DSText {
                text: Lang.t("Ready to go?", "Tudo pronto?")
                textStyle: DS.Headline
            }
        }
        DSText {
            text: Lang.t("Review your import", "Confira sua importação")
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: DSTheme.separator
        }
        Repeater {
            model: card.sheet.lines.summaryRows

            ColumnLayout {
                id: summaryRow
                required property importSummaryRow modelData
                spacing: 4
                Layout.fillWidth: true
                DSText {
                    text: summaryRow.modelData.label
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                }
                DSText {
                    Layout.fillWidth: true
                    text: summaryRow.modelData.value
                    textStyle: DS.Callout
                    weight: Font.Medium
                    wrapMode: Text.WordWrap
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: DSTheme.separator
        }
        RowLayout {
            spacing: 6
            Layout.fillWidth: true
            DSIcon {
                Layout.alignment: Qt.AlignTop
                name: card.sheet.form.source === "api" ? "arrow.down.to.line" : "doc.text.magnifyingglass"
                size: DS.caption
                color: DSTheme.secondaryLabel
            }
            IGImportCaption {
                text: card.sheet.form.source === "api"
                      ? Lang.t("The download iterates through all pages of the selected lists.",
                               "O download percorre todas as páginas das listas selecionadas.")
                      : Lang.t("Files are validated before entering your history.",
                               "Os arquivos são validados antes de entrar no histórico.")
            }
        }
        IGImportCaption {
            visible: card.sheet.form.scope !== "both"
            text: Lang.t("Relationships like “doesn't follow back” use the latest available snapshot of each list.",
                         "Relações como “não te seguem de volta” usam a última coleta de cada lista, quando disponível.")
        }
    }
}
