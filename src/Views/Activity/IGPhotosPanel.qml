import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Activity

// The saved profile photos and the prefetch that fills them: counted, measured, prefetched, stopped and deleted.
Item {
    id: panel

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 32

    IGPhotosPanelModel {
        id: photos
    }
    LangWhenShown {
        id: lang
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        IGPanelHeader {
            icon: "photo.stack.fill"
            color: DSTheme.info
            title: lang.t("Profile photos", "Fotos de perfil")
            subtitle: photos.subtitle
        }
        RowLayout {
            Layout.fillWidth: true
            IGStat {
                value: photos.saved
                label: lang.t("saved", "salvas")
                color: DSTheme.gained
            }
            IGStat {
                value: photos.missing
                label: lang.t("missing", "faltando")
            }
            IGStat {
                value: photos.failed
                label: lang.t("expired links", "links expirados")
                color: photos.hasFailures ? DSTheme.warn : DSTheme.label
            }
        }
        DSProgress {
            Layout.fillWidth: true
            value: photos.progress
            tint: DSTheme.info
            accessibleName: lang.t("saved", "salvas")
        }
        DSText {
            visible: photos.sizeLine !== ""
            Layout.fillWidth: true
            text: photos.sizeLine
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            visible: photos.recentRows.count > 0
            spacing: 8
            Layout.fillWidth: true
            IGSectionTitle {
                text: lang.t("Recently downloaded", "Últimas baixadas")
            }
            Grid {
                Layout.alignment: Qt.AlignHCenter
                columns: 8
                spacing: 8
                Repeater {
                    model: photos.recentRows
                    IGAvatar {
                        required property string row
                        username: row
                        size: 38
                    }
                }
            }
            DSText {
                Layout.fillWidth: true
                text: photos.recentHint
                textStyle: DS.Caption2
                color: DSTheme.tertiaryLabel
                wrapMode: Text.Wrap
            }
        }
        RowLayout {
            visible: photos.hasFailures
            spacing: 6
            Layout.fillWidth: true
            DSIcon {
                Layout.alignment: Qt.AlignTop
                name: "clock.badge.exclamationmark"
                size: DS.caption
                color: DSTheme.secondaryLabel
            }
            DSText {
                Layout.fillWidth: true
                text: lang.t("Photo links expire after a few days. Failed ones recover automatically on the next sync (fresh links).",
                             "Links de foto expiram em alguns dias. As que falharam voltam sozinhas no próximo sync (links novos).")
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                wrapMode: Text.Wrap
            }
        }
        RowLayout {
            Layout.fillWidth: true
            DSSecondaryButton {
                text: lang.t("Download missing", "Baixar faltantes")
                symbol: "arrow.down.circle"
                enabled: photos.canDownload
                onClicked: photos.downloadMissing()
            }
            DSSecondaryButton {
                visible: photos.isRunning
                text: lang.t("Stop", "Parar")
                symbol: "stop.fill"
                onClicked: photos.stop()
            }
            Item {
                Layout.fillWidth: true
            }
            DSSecondaryButton {
                text: lang.t("Clear", "Limpar")
                symbol: "trash"
                tint: DSTheme.lost
                onClicked: confirmClear.open()
            }
        }
    }

    DSConfirmation {
        id: confirmClear
        title: lang.t("Delete all saved photos?", "Apagar todas as fotos salvas?")
        message: lang.t("They load again on demand while links remain valid, and all refresh on the next sync.",
                        "Elas voltam sob demanda enquanto os links valerem, e todas no próximo sync.")
        confirmText: lang.t("Delete photos", "Apagar fotos")
        destructive: true
        onConfirmed: photos.clear()
    }
}
