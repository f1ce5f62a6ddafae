import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import
import Quenlith.Settings

// The language, the session with log-in and log-out, and the user's own handle.
ColumnLayout {
    id: root

    spacing: 18

    IGAccountSettingsModel {
        id: account
    }
    IGSettingsModel {
        id: settings
    }

    IGFormSection {
        title: Lang.t("Language", "Idioma")

        RowLayout {
            Layout.fillWidth: true
            DSText {
                text: Lang.t("Language", "Idioma")
                Layout.fillWidth: true
            }
            DSSegmentedPicker {
                accessibleName: Lang.t("Language", "Idioma")
                options: ["English", "Português (Brasil)"]
                currentIndex: settings.isPortuguese ? 1 : 0
                onActivated: index => settings.setLanguage(index === 1 ? "pt" : "en")
            }
        }
        IGFormNote {
            text: Lang.t("Switch the app interface between English and Portuguese anytime.",
                         "Altere o idioma da interface entre inglês e português a qualquer momento.")
        }
    }

    IGFormSection {
        title: "Instagram"

        IGFormValue {
            label: Lang.t("Session", "Sessão")
            Rectangle {
                width: 8
                height: 8
                radius: 4
                color: account.loginState === "in" ? DSTheme.gained : DSTheme.amber
            }
            DSText {
                text: account.sessionText
                color: DSTheme.secondaryLabel
            }
        }
        DSSecondaryButton {
            visible: account.loginState === "in"
            text: Lang.t("Log out", "Sair da conta")
            tint: DSTheme.lost
            onClicked: account.logOut()
        }
        DSPrimaryButton {
            visible: account.loginState !== "in"
            text: Lang.t("Log in to Instagram…", "Entrar no Instagram…")
            onClicked: loginSheet.open()
        }
        IGFormNote {
            text: Lang.t("Login happens on Instagram's official page. The app never sees your password.",
                         "O login acontece na página oficial do Instagram. O app nunca vê a sua senha.")
        }
    }

    IGFormSection {
        title: Lang.t("Your profile", "Seu perfil")

        RowLayout {
            Layout.fillWidth: true
            DSText {
                text: Lang.t("Your @", "Seu @")
            }
            DSTextField {
                id: handle
                Layout.fillWidth: true
                placeholderText: Lang.t("username", "usuario")
                Accessible.name: Lang.t("Your @", "Seu @")
                Component.onCompleted: text = account.storedHandle
                onAccepted: account.saveHandle(text)
            }
        }
        IGFormNote {
            text: Lang.t("Used for quick checks (your counts between syncs) and at the top of the sidebar. Press Enter to save.",
                         "Usado na verificação rápida (seus números entre um sync e outro) e no topo da barra lateral. Enter para salvar.")
        }
    }

    DSSheet {
        id: loginSheet

        preferredWidth: 480
        padding: 0
        onClosed: account.loginClosed()

        RowLayout {
            id: loginHeader

            Layout.fillWidth: true
            Layout.margins: 12
            // The sheet's spacing keeps the rule as far below as the margin above.
            Layout.bottomMargin: 0
            DSText {
                text: Lang.t("Log in to Instagram", "Entrar no Instagram")
                textStyle: DS.Headline
                Layout.fillWidth: true
            }
            DSPrimaryButton {
                text: Lang.t("Done", "Concluído")
                onClicked: loginSheet.close()
            }
        }
        // The page lies right under the header's rule.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: DSTheme.separator
            }
            DSLoader {
                Layout.fillWidth: true
                // The page scrolls itself: in a small settings window it takes the sheet's room under the header
                // rather than running past the sheet's end.
                Layout.preferredHeight: Math.min(590, loginSheet.room - loginHeader.implicitHeight - 12 - DS.spacingM
                                                      - 1)
                active: loginSheet.visible
                sourceComponent: IGLoginWebView {}
            }
        }
    }
}
