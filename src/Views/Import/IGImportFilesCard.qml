import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// Where the export files are handed over: a drop zone that is also the button to choose them, the chosen files and
// a preview of the snapshots that they will make.
DSCard {
    id: card

    required property IGImportSheetModel sheet

    padding: 16

    ColumnLayout {
        spacing: 14

        IGImportSectionTitle {
            number: "02"
            title: Lang.t("Choose your files", "Escolha seus arquivos")
        }

        IGDropBox {
            id: zone

            Layout.fillWidth: true
            symbol: "doc.badge.plus"
            symbolSize: 28
            gradientSymbol: false
            radius: 12
            insetY: 22
            lineWidth: 1.5
            dashes: [5 / 1.5, 4 / 1.5]
            fill: DS.alpha(DSTheme.pink, card.sheet.isTargeted ? 0.1 : 0.025)
            lineColor: DS.alpha(DSTheme.pink, card.sheet.isTargeted ? 0.8 : 0.3)
            title: card.sheet.files.fileRows.length === 0 ? Lang.t("Drag your export here", "Arraste seu export para cá")
                                                    : Lang.t("Add or replace files", "Adicionar ou trocar arquivos")
            subtitle: Lang.t("ZIP, extracted folder, or JSON files", "ZIP, pasta extraída ou arquivos JSON")
            detail: Lang.t("Choose files", "Escolher arquivos")
            onClicked: card.sheet.files.chooseFiles()

            DropArea {
                anchors.fill: parent
                onEntered: drag => {
                    card.sheet.isTargeted = true
                    drag.accepted = drag.hasUrls
                }
                onExited: card.sheet.isTargeted = false
                onDropped: drop => {
                    card.sheet.isTargeted = false
                    if (card.sheet.files.drop(drop.urls))
                        drop.accept(Qt.CopyAction)
                }
            }
        }

        DSLinkButton {
            text: Lang.t("Choose a folder", "Escolher uma pasta")
            size: DS.caption
            onClicked: card.sheet.files.chooseFolder()
        }

        RowLayout {
            visible: card.sheet.files.isPreparing
            spacing: 8
            DSProgress {
                indeterminate: true
                implicitWidth: 40
            }
            DSText {
                text: Lang.t("Reading and validating files…", "Lendo e validando os arquivos…")
                textStyle: DS.Callout
            }
        }

        ColumnLayout {
            visible: !card.sheet.files.isPreparing && card.sheet.files.fileRows.length > 0
            spacing: 4
            Layout.fillWidth: true

            Repeater {
                model: card.sheet.files.fileRows

                RowLayout {
                    id: fileRow
                    required property importFileRow modelData
                    spacing: 6
                    Layout.fillWidth: true
                    DSIcon {
                        name: fileRow.modelData.icon
                        size: DS.caption
                        color: DSTheme.secondaryLabel
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: fileRow.modelData.name
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                }
            }
        }

        Rectangle {
            visible: !card.sheet.files.isPreparing && card.sheet.files.previewRows.length > 0
            Layout.fillWidth: true
            implicitHeight: preview.implicitHeight + 24
            radius: 12
            color: DS.alpha(DSTheme.gained, 0.06)

            ColumnLayout {
                id: preview

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8

                RowLayout {
                    spacing: 6
                    DSIcon {
                        name: "checkmark.circle.fill"
                        size: DS.callout
                        color: DSTheme.gained
                    }
                    DSText {
                        text: Lang.t("Import preview", "Prévia da importação")
                        textStyle: DS.Callout
                        weight: Font.Bold
                        color: DSTheme.gained
                    }
                }
                Repeater {
                    model: card.sheet.files.previewRows

                    RowLayout {
                        id: snapshotRow
                        required property importPreviewRow modelData
                        Layout.fillWidth: true
                        spacing: 4

                        ColumnLayout {
                            spacing: 3
                            Layout.fillWidth: true
                            DSText {
                                Layout.fillWidth: true
                                text: snapshotRow.modelData.name
                                textStyle: DS.Caption
                                elide: Text.ElideMiddle
                                maximumLineCount: 1
                            }
                            DSText {
                                text: snapshotRow.modelData.detail
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                            }
                        }
                        DSText {
                            Layout.alignment: Qt.AlignTop
                            text: snapshotRow.modelData.count
                            textStyle: DS.Caption
                            color: DSTheme.secondaryLabel
                        }
                    }
                }
            }
        }

        IGImportCaption {
            text: Lang.t("Loose JSON files selected together form one snapshot. Each ZIP or folder creates its own snapshot.",
                         "JSONs soltos selecionados juntos formam uma listagem. Cada ZIP ou pasta gera sua própria listagem.")
        }
    }
}
