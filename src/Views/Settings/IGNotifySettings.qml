import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Settings

// The notifications after a sync and after a tracked check, and the tray icon.
ColumnLayout {
    spacing: 18

    IGNotifySettingsModel {
        id: alerts
    }

    IGFormSection {
        title: Lang.t("Notifications", "Notificações")

        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Notify when someone unfollows you", "Avisar quando alguém parar de te seguir")
            checked: alerts.notify
            onToggled: alerts.notify = checked
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Notify when a tracked account follows or unfollows someone",
                         "Avisar quando uma conta acompanhada seguir ou deixar de seguir alguém")
            enabled: alerts.notify
            checked: alerts.notifyTracked
            onToggled: alerts.notifyTracked = checked
        }
        IGFormNote {
            text: Lang.t("After each sync, receive a notification with who left and who joined. Watched accounts (★) appear first.",
                         "Depois de cada sync, uma notificação com quem saiu e quem chegou. Contas observadas (★) aparecem primeiro.")
        }
    }

    IGFormSection {
        title: alerts.menuBarTitle

        DSSwitch {
            Layout.fillWidth: true
            text: alerts.menuBarSwitch
            checked: alerts.menuBar
            onToggled: alerts.menuBar = checked
        }
        IGFormNote {
            text: Lang.t("Your followers always in sight, showing what changed and a quick sync button.",
                         "Seus seguidores sempre à vista, com o que mudou e um botão para sincronizar.")
        }
    }
}
