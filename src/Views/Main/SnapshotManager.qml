pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Main

// Every snapshot, newest first: its date to correct and a way to remove it, with the data folder and the photo cache.
DSSheet {
    id: sheet

    objectName: "snapshotManager"
    preferredWidth: 640
    padding: 0

    IGSnapshotManagerModel { id: manager }

    property string pendingDelete

    // Return closes the sheet, as its default button does. The keys reach this column while it holds the focus, as
    // it does from the opening on.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: DS.spacingM
        focus: true
        Keys.onReturnPressed: sheet.close()
        Keys.onEnterPressed: sheet.close()

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8

            DSText {
                Layout.fillWidth: true
                text: Lang.t("Snapshots", "Listagens")
                textStyle: DS.Title3
                weight: Font.Bold
            }
            DSSecondaryButton {
                text: Lang.t("Open data folder", "Abrir pasta de dados")
                onClicked: manager.openDataFolder()
            }
            DSPrimaryButton {
                objectName: "closeManager"
                text: Lang.t("Close", "Fechar")
                onClicked: sheet.close()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: -12
            implicitHeight: 1
            color: DSTheme.separator
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: -4
            spacing: 8

            DSIcon {
                name: "photo.stack"
                size: DS.caption
                color: DSTheme.secondaryLabel
            }
            DSText {
                text: manager.cacheText
                textStyle: DS.Caption
            }
            DSText {
                Layout.fillWidth: true
                text: Lang.t("· one per person, updated when they change their photo",
                             "· uma por pessoa, atualizada quando ela troca de foto")
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                elide: Text.ElideRight
            }
            DSSecondaryButton {
                enabled: manager.canClearPhotos
                text: Lang.t("Clear photos", "Limpar fotos")
                onClicked: manager.clearPhotos()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: -4
            implicitHeight: 1
            color: DSTheme.separator
        }
        ListView {
            id: list
            objectName: "snapshotList"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            Layout.topMargin: -8
            clip: true
            model: manager.snapshots
            spacing: 0
            ScrollBar.vertical: DSScrollBar {}

            delegate: RowLayout {
                id: snapshot

                required property snapshotEntry modelData
                width: ListView.view.width
                height: implicitHeight + 8
                spacing: 12

                DSDatePicker {
                    objectName: "date-" + snapshot.modelData.id
                    date: snapshot.modelData.date
                    accessibleName: Lang.t("Snapshot date (fix if the filename didn't include a date)",
                                           "Data da listagem (corrija se o nome do arquivo não tinha a data)")
                    onCommitted: (day) => manager.setDate(snapshot.modelData.id, day)
                    IGTip {
                        text: parent.accessibleName
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    DSText {
                        Layout.fillWidth: true
                        text: snapshot.modelData.source
                        elide: Text.ElideMiddle
                    }
                    DSText {
                        text: snapshot.modelData.scope
                        textStyle: DS.Caption
                        color: DSTheme.violet
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: snapshot.modelData.counts
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        elide: Text.ElideRight
                    }
                }
                ToolbarButton {
                    objectName: "remove-" + snapshot.modelData.id
                    symbol: "trash"
                    ink: DSTheme.lost
                    tip: Lang.t("Remove this snapshot from history", "Remover esta listagem do histórico")
                    onClicked: {
                        sheet.pendingDelete = snapshot.modelData.id
                        removal.open()
                    }
                }
            }
        }
    }

    DSConfirmation {
        id: removal
        objectName: "removalConfirmation"
        title: Lang.t("Remove this snapshot from history?", "Remover esta listagem do histórico?")
        message: sheet.pendingDelete !== "" ? manager.removalMessage(sheet.pendingDelete) : ""
        confirmText: Lang.t("Remove", "Remover")
        destructive: true
        onConfirmed: {
            manager.remove(sheet.pendingDelete)
            sheet.pendingDelete = ""
        }
        onCancelled: sheet.pendingDelete = ""
    }
}
