import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The running download: lists done, counts so far, the downloader's status line and the time.
DSCard {
    id: card

    required property IGImportSheetModel sheet

    padding: 20

    ColumnLayout {
        spacing: 20

        RowLayout {
            spacing: 12
            DSSpinner {
                implicitWidth: 16
                implicitHeight: 16
                running: visible
            }
            ColumnLayout {
                spacing: 4
                DSText {
                    text: Lang.t("Importing your snapshot", "Importando sua listagem")
                    textStyle: DS.Headline
                }
                DSText {
                    text: card.sheet.run.listsLine
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                }
            }
        }
        IGImportCounters {
            sheet: card.sheet
        }
        DSText {
            Layout.fillWidth: true
            text: card.sheet.run.downloadStatus
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
            Accessible.name: card.sheet.run.downloadStatusName
        }
        ColumnLayout {
            visible: card.sheet.run.elapsedLine !== ""
            spacing: 5
            DSText {
                text: card.sheet.run.elapsedLine
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
            }
            DSText {
                visible: text !== ""
                text: card.sheet.run.remainingLine
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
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
                name: "info.circle"
                size: DS.caption
                color: DSTheme.secondaryLabel
            }
            IGImportCaption {
                text: Lang.t("You can cancel anytime. The snapshot is only saved once all selected lists finish.",
                             "Você pode cancelar a qualquer momento. A listagem só é salva quando todas as listas selecionadas terminam.")
            }
        }
    }
}
