import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Settings

// The answer to the user's own update check. It opens by itself when an answer comes.
DSSheet {
    id: dialog

    preferredWidth: 420
    escapeCloses: !update.offersUpdate
    visible: update.isShown
    onClosed: {
        if (update.isShown)
            update.later()
    }

    IGUpdateDialogModel {
        id: update
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        DSIconTile {
            icon: "arrow.down.circle"
            size: 40
            filled: update.offersUpdate
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            DSText {
                Layout.fillWidth: true
                text: update.title
                textStyle: DS.Headline
                wrapMode: Text.WordWrap
            }
            DSText {
                Layout.fillWidth: true
                text: update.message
                color: DSTheme.secondaryLabel
                wrapMode: Text.WordWrap
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8
        Item {
            Layout.fillWidth: true
        }
        DSSecondaryButton {
            visible: update.offersUpdate
            text: Lang.t("Skip this version", "Pular esta versão")
            onClicked: update.skipVersion()
        }
        DSSecondaryButton {
            visible: update.offersUpdate
            text: Lang.t("Later", "Depois")
            onClicked: update.later()
        }
        DSPrimaryButton {
            text: update.offersUpdate ? Lang.t("Open its page", "Abrir a página") : "OK"
            onClicked: update.offersUpdate ? update.openPage() : update.later()
        }
    }
}
