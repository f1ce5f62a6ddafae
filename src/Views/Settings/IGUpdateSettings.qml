import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Settings

// The running version, a newer one, and the update checks.
ColumnLayout {
    spacing: 18

    IGUpdateSettingsModel {
        id: updates
    }

    IGFormSection {
        title: "Quenlith"

        IGFormValue {
            label: Lang.t("Version", "Versão")
            value: updates.currentVersion
        }
        IGFormValue {
            visible: updates.availableVersion !== ""
            label: Lang.t("Available", "Disponível")
            value: updates.availableVersion
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Check for updates automatically", "Verificar atualizações automaticamente")
            checked: updates.checksAutomatically
            onToggled: updates.checksAutomatically = checked
        }
        DSSecondaryButton {
            text: Lang.t("Check for updates…", "Verificar atualizações…")
            enabled: updates.canCheck
            onClicked: updates.checkForUpdates()
        }
    }
}
