import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.StatusBar

// Follows and steers the download of the own lists: progress, the error, a saved checkpoint to resume or discard.
ColumnLayout {
    id: panel

    signal openImport

    width: 320
    spacing: 12

    IGSyncPanelModel {
        id: sync
    }
    // Kept made on the activity page, and in the status bar's panel while it is closed.
    LangWhenShown {
        id: lang
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        Item {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            DSFill {
                anchors.fill: parent
                radius: 19
                colors: DSTheme.gradient
            }
            DSIcon {
                anchors.centerIn: parent
                name: "arrow.down"
                size: 16
                color: "white"
            }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            DSText {
                text: sync.title
                textStyle: DS.Headline
            }
            DSText {
                visible: text !== ""
                Layout.fillWidth: true
                text: sync.startLine
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                elide: Text.ElideRight
            }
        }
    }

    ColumnLayout {
        visible: sync.isRunning
        spacing: 8
        Layout.fillWidth: true
        RowLayout {
            spacing: 18
            Repeater {
                model: sync.counters
                ColumnLayout {
                    id: counter
                    required property syncCounter modelData
                    spacing: 0
                    DSText {
                        text: counter.modelData.value
                        textStyle: DS.Title3
                        weight: Font.Bold
                        color: DSTheme.color(counter.modelData.color)
                    }
                    DSText {
                        text: counter.modelData.label
                        textStyle: DS.Caption2
                        color: DSTheme.secondaryLabel
                    }
                }
            }
        }
        DSText {
            Layout.fillWidth: true
            text: sync.status
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
        }
    }

    RowLayout {
        visible: sync.error !== ""
        spacing: 6
        Layout.fillWidth: true
        DSIcon {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle.fill"
            size: DS.caption
            color: DSTheme.amber
        }
        DSText {
            Layout.fillWidth: true
            text: sync.error
            textStyle: DS.Caption
            color: DSTheme.amber
            wrapMode: Text.WordWrap
        }
    }

    Rectangle {
        visible: sync.hasSavedProgress
        Layout.fillWidth: true
        implicitHeight: saved.implicitHeight + 20
        radius: 10
        color: DS.alpha(DSTheme.pink, 0.07)

        ColumnLayout {
            id: saved
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            RowLayout {
                spacing: 6
                DSIcon {
                    name: "externaldrive.fill.badge.checkmark"
                    size: DS.callout
                    color: DSTheme.label
                }
                DSText {
                    text: lang.t("Saved progress", "Progresso salvo")
                    textStyle: DS.Callout
                    weight: Font.Bold
                }
            }
            DSText {
                Layout.fillWidth: true
                text: sync.savedSummary
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                wrapMode: Text.WordWrap
            }
            RowLayout {
                spacing: 8
                DSPrimaryButton {
                    text: lang.t("Resume where left off", "Continuar de onde parou")
                    symbol: "play.fill"
                    tint: DSTheme.pink
                    onClicked: sync.resume()
                }
                DSSecondaryButton {
                    text: lang.t("Discard", "Descartar")
                    onClicked: sync.discard()
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        DSSecondaryButton {
            text: lang.t("Open import", "Abrir importação")
            symbol: "rectangle.on.rectangle"
            onClicked: panel.openImport()
        }
        Item {
            Layout.fillWidth: true
        }
        DSSecondaryButton {
            visible: sync.isRunning
            text: lang.t("Cancel", "Cancelar")
            symbol: "stop.fill"
            tint: DSTheme.lost
            onClicked: confirmCancel.open()
        }
        DSSecondaryButton {
            visible: !sync.isRunning
            text: lang.t("Dismiss", "Dispensar")
            onClicked: sync.dismiss()
        }
    }

    DSText {
        Layout.fillWidth: true
        text: lang.t("You can close the modal and keep using the app: the download continues and the snapshot saves automatically when finished.",
                     "Pode fechar o modal e usar o app: o download continua e a listagem é salva sozinha no fim.")
        textStyle: DS.Caption2
        color: DSTheme.tertiaryLabel
        wrapMode: Text.WordWrap
    }

    DSConfirmation {
        id: confirmCancel
        title: lang.t("Cancel list download?", "Cancelar o download das listas?")
        message: lang.t("Nothing is saved from an incomplete download.", "Nada é salvo de um download incompleto.")
        confirmText: lang.t("Cancel download", "Cancelar download")
        destructive: true
        onConfirmed: sync.cancel()
    }
}
