import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Activity

// The background work in a few rows: saved photos, pending lookups, the counts reader, the quick check, its baseline
// and problem, and the own handle.
ColumnLayout {
    id: section

    property bool editing: false

    spacing: 8

    IGWatcherSectionModel {
        id: model
    }
    LangWhenShown {
        id: lang
    }

    component StatusRow: RowLayout {
        property string icon
        property string title
        property string value
        spacing: 8
        Layout.fillWidth: true
        DSIcon {
            Layout.preferredWidth: 16
            name: parent.icon
            size: DS.callout
            color: DSTheme.secondaryLabel
        }
        DSText {
            text: parent.title
            textStyle: DS.Callout
        }
        Item {
            Layout.fillWidth: true
        }
        DSText {
            text: parent.value
            textStyle: DS.Caption
            weight: Font.Medium
        }
    }

    IGSectionTitle {
        text: lang.t("Background", "Segundo plano")
    }
    StatusRow {
        icon: "photo.stack"
        title: lang.t("Photos", "Fotos")
        value: model.photos
    }
    StatusRow {
        icon: "tray.full"
        title: lang.t("Pending since sync", "Pendências desde o sync")
        value: model.pending
    }
    IGCountsRow {
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true
        DSIcon {
            Layout.preferredWidth: 16
            name: "dot.radiowaves.left.and.right"
            size: DS.callout
            color: DSTheme.secondaryLabel
        }
        DSText {
            text: lang.t("Quick check", "Verificação rápida")
            textStyle: DS.Callout
        }
        Item {
            Layout.fillWidth: true
        }
        DSProgress {
            visible: model.checking
            Layout.preferredWidth: 24
            indeterminate: true
            accessibleName: lang.t("Quick check", "Verificação rápida")
        }
        DSText {
            text: model.checkText
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        DSLinkButton {
            symbol: "arrow.clockwise"
            size: DS.caption
            tint: DSTheme.secondaryLabel
            enabled: !model.checking
            Accessible.name: lang.t("Check your profile numbers now (without using your session)",
                                    "Conferir agora os números do seu perfil (sem usar sua sessão)")
            onClicked: model.checkNow()
            IGTip {
                text: lang.t("Check your profile numbers now (without using your session)",
                             "Conferir agora os números do seu perfil (sem usar sua sessão)")
            }
        }
    }
    DSText {
        visible: model.baselineText !== ""
        Layout.fillWidth: true
        text: model.baselineText
        textStyle: DS.Caption2
        color: DSTheme.secondaryLabel
        wrapMode: Text.Wrap
    }
    DSText {
        visible: model.problem !== ""
        Layout.fillWidth: true
        text: model.problem
        textStyle: DS.Caption
        color: DSTheme.amber
        wrapMode: Text.Wrap
    }
    RowLayout {
        spacing: 6
        Layout.fillWidth: true
        DSText {
            text: lang.t("Your @", "Seu @")
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
        }
        DSText {
            visible: !section.editing
            text: model.handle
            textStyle: DS.Caption
            weight: Font.Medium
        }
        DSLinkButton {
            visible: !section.editing
            text: lang.t("Change", "Alterar")
            size: DS.caption
            onClicked: {
                draft.text = model.ownUsername
                section.editing = true
                draft.forceActiveFocus()
            }
        }
        DSTextField {
            id: draft
            visible: section.editing
            Layout.fillWidth: true
            placeholderText: lang.t("username", "usuario")
            onAccepted: section.commit()
        }
        DSSecondaryButton {
            visible: section.editing
            text: "OK"
            onClicked: section.commit()
        }
    }

    function commit() {
        model.setHandle(draft.text)
        editing = false
    }
}
