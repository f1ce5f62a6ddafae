import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Navigation
import Quenlith.Settings

// The saved profile photos, the data folder, the snapshot manager and a paused download.
ColumnLayout {
    spacing: 18

    IGDataSettingsModel {
        id: data
    }

    IGFormSection {
        title: Lang.t("Profile photos", "Fotos de perfil")

        IGFormValue {
            label: Lang.t("Saved", "Salvas")
            value: data.savedPhotos
        }
        DSSecondaryButton {
            text: Lang.t("Delete saved photos…", "Apagar fotos salvas…")
            tint: DSTheme.lost
            onClicked: confirmDelete.open()
        }
    }

    IGFormSection {
        title: Lang.t("Data", "Dados")

        IGFormValue {
            label: Lang.t("Folder", "Pasta")
            value: data.folder
        }
        RowLayout {
            spacing: 8
            DSSecondaryButton {
                text: Lang.t("Open data folder", "Abrir pasta de dados")
                onClicked: data.openFolder()
            }
            DSSecondaryButton {
                text: Lang.t("Manage snapshots…", "Gerenciar listagens…")
                onClicked: AppModel.showManager = true
            }
            DSSecondaryButton {
                visible: data.hasPausedSync
                text: Lang.t("Discard paused sync", "Descartar sync pausado")
                tint: DSTheme.lost
                onClicked: data.discardPausedSync()
            }
        }
    }

    DSConfirmation {
        id: confirmDelete

        title: Lang.t("Delete all saved photos?", "Apagar todas as fotos salvas?")
        message: Lang.t("They will come back on the next sync.", "Elas voltam no próximo sync.")
        confirmText: Lang.t("Delete", "Apagar")
        destructive: true
        onConfirmed: data.deletePhotos()
    }
}
