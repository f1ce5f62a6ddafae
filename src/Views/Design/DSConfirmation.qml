import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design

// Asks before an action: a title, a message, "Cancel" and the action's own button, drawn in the loss colour when the
// action destroys something. Return confirms and Escape cancels; `confirmed` or `cancelled` tells which.
DSSheet {
    id: dialog

    property string title
    property string message
    property string confirmText
    property bool destructive: false

    signal confirmed
    signal cancelled

    preferredWidth: 380

    DSText {
        Layout.fillWidth: true
        text: dialog.title
        textStyle: DS.Headline
        wrapMode: Text.Wrap
    }
    DSText {
        Layout.fillWidth: true
        visible: dialog.message !== ""
        text: dialog.message
        textStyle: DS.Callout
        color: DSTheme.secondaryLabel
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: DS.spacingS
        spacing: DS.spacingS
        focus: true
        Keys.onReturnPressed: dialog.confirm()
        Keys.onEnterPressed: dialog.confirm()

        Item {
            Layout.fillWidth: true
        }
        DSSecondaryButton {
            objectName: "cancel"
            text: Lang.t("Cancel", "Cancelar")
            onClicked: dialog.cancel()
        }
        DSPrimaryButton {
            objectName: "confirm"
            text: dialog.confirmText
            tint: dialog.destructive ? DSTheme.lost : "transparent"
            onClicked: dialog.confirm()
        }
    }

    property bool answered: false

    function confirm() {
        answered = true
        close()
        confirmed()
    }

    function cancel() {
        close()
    }

    // Escape and "Cancel" both close the sheet unanswered, which is a cancellation.
    onAboutToShow: answered = false
    onClosed: {
        if (!answered)
            cancelled()
    }
}
