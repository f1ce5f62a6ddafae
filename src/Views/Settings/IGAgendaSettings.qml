import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Settings

// When each background engine works.
ColumnLayout {
    spacing: 18

    IGAgendaSettingsModel {
        id: agenda
    }

    IGFormSection {
        title: Lang.t("My profile", "Meu perfil")

        IGOptionPicker {
            label: Lang.t("Sync my lists", "Sincronizar minhas listas")
            options: agenda.syncOptions
            currentIndex: agenda.syncIndex
            onActivated: index => agenda.syncIndex = index
        }
        IGOptionPicker {
            visible: agenda.showsSyncScope
            label: Lang.t("Automatic sync lists", "Listas do sync automático")
            options: agenda.scopeOptions
            currentIndex: agenda.syncScopeIndex
            onActivated: index => agenda.syncScopeIndex = index
        }
        IGFormNote {
            text: Lang.t("Default: on demand. Auto-sync uses your session and your latest pace settings while the main window is open.",
                         "Padrão: sob demanda. O sync automático usa sua sessão e os últimos ajustes de ritmo, com a janela principal aberta.")
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Resume interrupted sync on launch", "Retomar sync interrompido ao abrir")
            checked: agenda.resumeSync
            onToggled: agenda.resumeSync = checked
        }
        IGOptionPicker {
            label: Lang.t("Check my profile numbers", "Conferir os números do meu perfil")
            options: agenda.quickCheckOptions
            currentIndex: agenda.quickCheckIndex
            onActivated: index => agenda.quickCheckIndex = index
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Also check after each sync", "Conferir também após cada sync")
            enabled: agenda.quickChecksOn
            checked: agenda.checkAfterSync
            onToggled: agenda.checkAfterSync = checked
        }
        IGFormNote {
            text: Lang.t("Quick check reads public totals. Default: every 45 min and after each sync.",
                         "A verificação rápida lê os totais públicos. Padrão: a cada 45 min e após cada sync.")
        }
    }

    IGFormSection {
        title: Lang.t("Tracked accounts", "Contas acompanhadas")

        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Automatic reads", "Leituras automáticas")
            checked: agenda.automaticReads
            onToggled: agenda.automaticReads = checked
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Pause reading queue", "Pausar fila de leituras")
            checked: agenda.trackedPaused
            onToggled: agenda.trackedPaused = checked
        }
        IGOptionPicker {
            label: Lang.t("Default frequency", "Frequência padrão")
            enabled: agenda.automaticReads
            options: agenda.trackedIntervalOptions
            currentIndex: agenda.trackedIntervalIndex
            onActivated: index => agenda.trackedIntervalIndex = index
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Queue new accounts immediately when added", "Colocar contas novas na fila logo ao adicionar")
            enabled: agenda.automaticReads
            checked: agenda.readNewImmediately
            onToggled: agenda.readNewImmediately = checked
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Include followers when adding an account", "Incluir seguidores ao adicionar uma conta")
            checked: agenda.followBoth
            onToggled: agenda.followBoth = checked
        }
        IGOptionPicker {
            label: Lang.t("Reading pace", "Ritmo das leituras")
            options: agenda.paceOptions
            currentIndex: agenda.paceIndex
            onActivated: index => agenda.paceIndex = index
        }
        IGFormNote {
            text: agenda.paceCaption
        }
        IGFormNote {
            visible: agenda.showsNewAccountsWait
            text: Lang.t("New accounts wait one full interval after being added.",
                         "Contas novas esperam um intervalo completo após serem adicionadas.")
        }
    }

    IGFormSection {
        title: Lang.t("Public counts", "Contagens públicas")

        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Update account counts", "Atualizar as contagens das contas")
            checked: agenda.updateCounts
            onToggled: agenda.updateCounts = checked
        }
        IGOptionPicker {
            label: Lang.t("Refresh each account roughly every", "Renovar cada conta em cerca de")
            enabled: agenda.updateCounts
            options: agenda.refreshOptions
            currentIndex: agenda.refreshIndex
            onActivated: index => agenda.refreshIndex = index
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Prioritize profiles visible in lists", "Priorizar perfis visíveis nas listas")
            enabled: agenda.updateCounts
            checked: agenda.prioritizeVisible
            onToggled: agenda.prioritizeVisible = checked
        }
        IGFormNote {
            text: Lang.t("Default: 30 days. Refresh dates are staggered across accounts.",
                         "Padrão: 30 dias. As datas são espaçadas entre as contas.")
        }
    }

    IGFormSection {
        title: Lang.t("Profiles, photos & action queue", "Perfis, fotos e fila de ações")

        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Check who blocked you or disappeared and refresh profiles",
                         "Verificar quem te bloqueou ou sumiu e atualizar perfis")
            checked: agenda.checkProfiles
            onToggled: agenda.checkProfiles = checked
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Prefetch profile photos", "Pré-carregar fotos de perfil")
            checked: agenda.prefetchPhotos
            onToggled: agenda.prefetchPhotos = checked
        }
        DSSwitch {
            Layout.fillWidth: true
            text: Lang.t("Resume follow/unfollow queue on launch", "Retomar fila de seguir e deixar de seguir ao abrir")
            checked: agenda.resumeActions
            onToggled: agenda.resumeActions = checked
        }
        IGFormNote {
            text: Lang.t("All three start enabled. With queue auto-resume off, use Resume in Activity to continue saved actions.",
                         "As três opções começam ligadas. Com a retomada da fila desligada, use Retomar em Atividade para continuar ações salvas.")
        }
    }
}
