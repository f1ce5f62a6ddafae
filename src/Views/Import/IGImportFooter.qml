import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import
import Quenlith.Kit

// The sheet's bottom bar: where the history is kept or the running download's controls, then the buttons.
Rectangle {
    id: footer

    required property IGImportSheetModel sheet

    signal closeRequested

    implicitHeight: row.implicitHeight + 32
    color: DSTheme.raised

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 12

        RowLayout {
            visible: footer.sheet.run.isDownloading
            spacing: 8
            DSSecondaryButton {
                text: Lang.t("Continue in background", "Continuar em segundo plano")
                symbol: "arrow.down.right.and.arrow.up.left"
                onClicked: footer.closeRequested()
                IGTip {
                    text: Lang.t("Closes this window; the download continues and appears in the status bar",
                                 "Fecha esta janela; o download continua e aparece na barra de status")
                }
            }
            DSSecondaryButton {
                text: Lang.t("Cancel import", "Cancelar importação")
                tint: DSTheme.lost
                onClicked: footer.sheet.run.cancel()
            }
        }
        RowLayout {
            visible: !footer.sheet.run.isDownloading
            spacing: 6
            DSIcon {
                name: "internaldrive"
                size: DS.caption
                color: DSTheme.secondaryLabel
            }
            DSText {
                text: Lang.t("History saved on this device", "Histórico salvo neste dispositivo")
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
            }
        }

        Item {
            Layout.fillWidth: true
        }

        DSSecondaryButton {
            visible: !footer.sheet.isCompleted
            text: Lang.t("Close", "Fechar")
            enabled: !footer.sheet.busy
            onClicked: footer.closeRequested()
        }
        DSPrimaryButton {
            visible: !footer.sheet.isCompleted
            large: true
            text: footer.sheet.form.source === "files" ? Lang.t("Import snapshots", "Importar listagens")
                                                  : Lang.t("Start import", "Iniciar importação")
            symbol: "arrow.down.to.line"
            enabled: footer.sheet.canImport
            onClicked: footer.sheet.run.start()
        }
        DSPrimaryButton {
            visible: footer.sheet.isCompleted
            large: true
            text: Lang.t("Done", "Concluir")
            onClicked: footer.closeRequested()
        }
    }
}
