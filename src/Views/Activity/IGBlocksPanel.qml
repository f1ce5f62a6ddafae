import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Activity

// The checks for blocks and gone accounts: who blocked, who is gone, what waits and the latest checks; the lookup
// can be paused, resumed, cancelled or asked to check the gone accounts again.
Item {
    id: panel

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 32

    IGBlocksPanelModel {
        id: blocks
    }
    LangWhenShown {
        id: lang
    }

    component ChipRow: IGFlow {
        // The model's usernames. A `list<string>` would say so, but the linter of Qt 6.4 takes no QStringList for one.
        property var names: []
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: parent.names
            IGUserChip {
                required property string modelData
                username: modelData
                onSelected: name => IGPeek.shown = name
            }
        }
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        IGPanelHeader {
            icon: "hand.raised.fill"
            color: DSTheme.lost
            title: lang.t("Blocks and gone accounts", "Bloqueios e contas sumidas")
            subtitle: blocks.subtitle
        }
        RowLayout {
            Layout.fillWidth: true
            IGStat {
                value: blocks.blockedCount
                label: lang.t("blocked you", "te bloquearam")
                color: DSTheme.lost
            }
            IGStat {
                value: blocks.goneCount
                label: lang.t("gone", "sumiram")
            }
            IGStat {
                value: blocks.queued
                label: lang.t("queued", "na fila")
            }
        }
        IGSectionTitle {
            visible: blocks.blocked.length > 0
            text: lang.t("Likely blocked you", "Provavelmente te bloquearam")
        }
        ChipRow {
            visible: blocks.blocked.length > 0
            names: blocks.blocked
        }
        IGSectionTitle {
            visible: blocks.gone.length > 0
            text: lang.t("Deactivated, deleted, or changed @", "Desativadas, apagadas ou trocaram de @")
        }
        ChipRow {
            visible: blocks.gone.length > 0
            names: blocks.gone
        }
        DSText {
            visible: blocks.blocked.length === 0 && blocks.gone.length === 0
            Layout.fillWidth: true
            text: lang.t("No one so far. Checks run for accounts that unfollowed you.",
                         "Ninguém por enquanto. A verificação roda para quem sai dos seus seguidores.")
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            visible: blocks.recentChecks.length > 0
            spacing: 6
            Layout.fillWidth: true
            IGSectionTitle {
                text: lang.t("Recent checks", "Últimas verificações")
            }
            Repeater {
                model: blocks.recentChecks
                RowLayout {
                    id: check
                    required property recentCheck modelData
                    spacing: 8
                    Layout.fillWidth: true
                    IGAvatar {
                        username: check.modelData.username
                        size: 22
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: check.modelData.handle
                        textStyle: DS.Caption
                        elide: Text.ElideRight
                    }
                    DSText {
                        text: check.modelData.word
                        textStyle: DS.Caption2
                        weight: Font.DemiBold
                        color: DSTheme.color(check.modelData.color)
                    }
                    DSText {
                        text: check.modelData.time
                        textStyle: DS.Caption2
                        color: DSTheme.tertiaryLabel
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            DSSecondaryButton {
                readonly property bool resumes: blocks.offersRestart || blocks.isPaused
                text: resumes ? lang.t("Resume", "Retomar") : lang.t("Pause", "Pausar")
                symbol: resumes ? "play.fill" : "pause.fill"
                onClicked: blocks.run()
            }
            DSSecondaryButton {
                visible: blocks.gone.length > 0
                text: lang.t("Re-check gone", "Reverificar sumidas")
                onClicked: blocks.recheckGone()
                IGTip {
                    text: lang.t("Checks unavailable accounts again (someone may have reactivated)",
                                 "Consulta de novo as contas sumidas (alguém pode ter reativado)")
                }
            }
            Item {
                Layout.fillWidth: true
            }
            DSSecondaryButton {
                symbol: "stop.fill"
                tint: DSTheme.lost
                enabled: !blocks.isStopped
                Accessible.name: lang.t("Cancel check queue", "Cancelar a fila de verificação")
                onClicked: blocks.cancel()
                IGTip {
                    text: lang.t("Cancel check queue", "Cancelar a fila de verificação")
                }
            }
        }
        DSText {
            Layout.fillWidth: true
            text: lang.t("Checks the profile with your account and, if not visible, as a logged-out visitor. Visible only when logged out = block.",
                         "Abre o perfil com a sua conta e, se não vir, como visitante sem login. Só o visitante vê = bloqueio.")
            textStyle: DS.Caption2
            color: DSTheme.tertiaryLabel
            wrapMode: Text.Wrap
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: DSTheme.separator
        }
        IGWatcherSection {
            Layout.fillWidth: true
        }
    }
}
