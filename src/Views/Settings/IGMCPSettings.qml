pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.MCP
import Quenlith.Settings

// The settings section of the assistants' endpoint: the switch, its state and address, and each client's token.
ColumnLayout {
    id: root

    readonly property IGMCPSettingsModel model: IGMCPSettingsModel {}

    spacing: 18

    IGFormSection {
        title: Lang.t("Local server", "Servidor local")

        DSSwitch {
            objectName: "enableSwitch"
            Layout.fillWidth: true
            text: Lang.t("Enable MCP", "Ativar MCP")
            checked: root.model.enabled
            onToggled: root.model.enabled = checked
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: DS.spacingS

            DSText {
                text: "Status"
                Layout.fillWidth: true
            }
            DSText {
                text: root.model.stateTitle
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                Layout.maximumWidth: 360
            }
            DSSecondaryButton {
                objectName: "tryAgain"
                visible: root.model.hasFailed
                text: Lang.t("Try again", "Tentar de novo")
                onClicked: root.model.tryAgain()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: DS.spacingS

            DSText {
                text: "URL"
                Layout.fillWidth: true
            }
            TextEdit {
                text: root.model.url
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                font.family: "monospace"
                font.pixelSize: DS.body
                color: DSTheme.label
            }
            DSSecondaryButton {
                objectName: "copyUrl"
                text: root.model.urlCopyTitle
                onClicked: root.model.copyUrl()
            }
        }
    }

    IGFormSection {
        title: Lang.t("Clients", "Clientes")

        Repeater {
            model: root.model.clients

            RowLayout {
                id: client

                required property mcpClientRow modelData

                Layout.fillWidth: true
                spacing: DS.spacingS

                DSText {
                    text: client.modelData.name
                    Layout.fillWidth: true
                }
                DSSecondaryButton {
                    objectName: "copy-" + client.modelData.name
                    visible: client.modelData.hasToken
                    text: client.modelData.copyTitle
                    onClicked: root.model.copyConfiguration(client.modelData.name)
                }
                DSSecondaryButton {
                    visible: client.modelData.hasToken
                    tint: DSTheme.lost
                    text: Lang.t("Revoke", "Revogar")
                    onClicked: root.model.revoke(client.modelData.name)
                }
                DSSecondaryButton {
                    visible: !client.modelData.hasToken
                    text: Lang.t("Generate token", "Gerar token")
                    onClicked: root.model.generate(client.modelData.name)
                }
            }
        }

        IGFormNote {
            text: Lang.t("Run the copied Claude Code command in your terminal. Paste the Codex configuration into ~/.codex/config.toml and start a new session. Each configuration includes its own token.",
                         "Execute o comando copiado para o Claude Code no terminal. Cole a configuração do Codex em ~/.codex/config.toml e abra uma nova sessão. Cada configuração inclui seu próprio token.")
        }

        DSText {
            Layout.fillWidth: true
            visible: root.model.keychainError !== ""
            color: DSTheme.lost
            wrapMode: Text.Wrap
            text: root.model.keychainError
        }
    }
}
