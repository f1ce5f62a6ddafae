import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// Whether the session is logged in, with the way to log in or to switch accounts.
DSCard {
    id: card

    required property IGImportSheetModel sheet
    readonly property bool loggedIn: sheet.loginState === "in"
    readonly property color tone: loggedIn ? DSTheme.gained : DSTheme.violet

    padding: 14

    RowLayout {
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 42
            Layout.preferredHeight: 42
            radius: 12
            color: DS.alpha(card.tone, 0.1)
            DSIcon {
                anchors.centerIn: parent
                name: card.loggedIn ? "checkmark.shield.fill" : "person.crop.circle"
                size: DS.title2
                color: card.tone
            }
        }
        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            DSText {
                Layout.fillWidth: true
                text: card.loggedIn ? Lang.t("Account connected", "Conta conectada")
                                    : Lang.t("Connect your account", "Conecte sua conta")
                textStyle: DS.Callout
                weight: Font.Bold
            }
            DSText {
                Layout.fillWidth: true
                text: card.loggedIn ? Lang.t("Instagram session available.", "Sessão do Instagram disponível.")
                                    : Lang.t("Log in via Instagram's page.", "Entre pela página do Instagram.")
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
            }
        }
        DSSpinner {
            visible: card.sheet.loginState === "unknown"
            implicitWidth: 16
            implicitHeight: 16
            running: visible
        }
        DSSecondaryButton {
            visible: card.sheet.loginState === "out"
            text: Lang.t("Connect", "Conectar")
            onClicked: card.sheet.showLogin = true
        }
        DSSecondaryButton {
            visible: card.loggedIn
            text: Lang.t("Switch", "Trocar")
            onClicked: card.sheet.switchAccount()
        }
    }
}
