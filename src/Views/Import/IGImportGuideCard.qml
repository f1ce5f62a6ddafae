import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The export request guide, folded into the sheet under a disclosure.
DSCard {
    id: card

    required property IGImportSheetModel sheet

    padding: 16

    ColumnLayout {
        spacing: 0

        T.AbstractButton {
            id: disclosure

            Layout.fillWidth: true
            implicitHeight: label.implicitHeight
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: Lang.t("How to export from Instagram", "Como exportar do Instagram")
            onClicked: card.sheet.showExportGuide = !card.sheet.showExportGuide

            contentItem: RowLayout {
                id: label
                spacing: 10

                DSIcon {
                    name: "questionmark.circle"
                    size: DS.title3
                    color: DSTheme.pink
                }
                ColumnLayout {
                    spacing: 3
                    Layout.fillWidth: true
                    DSText {
                        text: Lang.t("How to export from Instagram", "Como exportar do Instagram")
                        textStyle: DS.Callout
                        weight: Font.DemiBold
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: Lang.t("See how to download the file with your followers and following.",
                                     "Veja como baixar o arquivo com seguidores e seguindo.")
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        wrapMode: Text.WordWrap
                    }
                }
                DSIcon {
                    name: "chevron.right"
                    size: DS.callout
                    color: DSTheme.secondaryLabel
                    rotation: card.sheet.showExportGuide ? 90 : 0
                    Behavior on rotation {
                        NumberAnimation {
                            duration: 150
                        }
                    }
                }
            }
            background: DSFocusRing {
                visible: disclosure.visualFocus
                radius: 8
            }
        }

        ColumnLayout {
            visible: card.sheet.showExportGuide
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 14

            DSSecondaryButton {
                text: Lang.t("Open on Instagram", "Abrir no Instagram")
                symbol: "arrow.up.right.square"
                onClicked: card.sheet.openExportPage()
            }
            IGExportGuide {
                Layout.fillWidth: true
                compact: true
                embedded: true
                onChooseFile: card.sheet.useFilesAndChoose()
                onDirect: card.sheet.form.source = "api"
                onOpenPageRequested: card.sheet.openExportPage()
            }
            DSSecondaryButton {
                text: Lang.t("Already downloaded, choose file", "Já baixei, escolher arquivo")
                symbol: "doc.badge.plus"
                onClicked: card.sheet.useFilesAndChoose()
            }
        }
    }
}
