import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The pace of the download and its limits: accounts per request, the long pause and the retries.
DSCard {
    id: card

    required property IGImportSheetModel sheet

    padding: 16

    ColumnLayout {
        spacing: 14

        IGImportSectionTitle {
            number: "02"
            title: Lang.t("Import pace", "Ritmo da importação")
        }

        DSSegmentedPicker {
            Layout.fillWidth: true
            accessibleName: Lang.t("Pace", "Ritmo")
            options: card.sheet.form.paceTitles
            currentIndex: card.sheet.form.paceIndex
            onActivated: index => card.sheet.form.paceIndex = index
        }

        RowLayout {
            spacing: 6
            Layout.fillWidth: true
            DSIcon {
                name: "timer"
                size: DS.caption
                color: DSTheme.secondaryLabel
            }
            DSText {
                Layout.fillWidth: true
                text: card.sheet.form.paceCaption
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                wrapMode: Text.WordWrap
            }
        }

        T.AbstractButton {
            id: disclosure

            Layout.fillWidth: true
            implicitHeight: advancedLabel.implicitHeight
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: Lang.t("Advanced settings", "Ajustes avançados")
            onClicked: card.sheet.showAdvanced = !card.sheet.showAdvanced

            contentItem: RowLayout {
                id: advancedLabel
                spacing: 6
                DSIcon {
                    name: "chevron.right"
                    size: DS.caption
                    color: DSTheme.secondaryLabel
                    rotation: card.sheet.showAdvanced ? 90 : 0
                }
                DSIcon {
                    name: "slider.horizontal.3"
                    size: DS.callout
                    color: DSTheme.label
                }
                DSText {
                    text: Lang.t("Advanced settings", "Ajustes avançados")
                    textStyle: DS.Callout
                    weight: Font.Medium
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            background: DSFocusRing {
                visible: disclosure.visualFocus
                radius: 6
            }
        }

        ColumnLayout {
            visible: card.sheet.showAdvanced
            Layout.fillWidth: true
            Layout.topMargin: -2
            spacing: 12

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                RowLayout {
                    Layout.fillWidth: true
                    DSText {
                        Layout.fillWidth: true
                        text: Lang.t("Accounts per request", "Contas por requisição")
                        textStyle: DS.Callout
                    }
                    DSSegmentedPicker {
                        accessibleName: Lang.t("Accounts per request", "Contas por requisição")
                        options: ["12", "24", "48"]
                        currentIndex: card.sheet.form.pageSizeIndex
                        onActivated: index => card.sheet.form.pageSizeIndex = index
                    }
                }
                IGImportCaption {
                    text: Lang.t("Default 48. With 12 or 24, each response returns fewer accounts and the sync makes more requests.",
                                 "Padrão 48. Com 12 ou 24, cada resposta traz menos contas e o sync faz mais requisições.")
                }
            }

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                RowLayout {
                    Layout.fillWidth: true
                    DSText {
                        Layout.fillWidth: true
                        text: card.sheet.form.longPauseText
                        textStyle: DS.Callout
                    }
                    DSStepper {
                        from: 5
                        to: 40
                        value: card.sheet.form.longPauseEvery
                        accessibleName: card.sheet.form.longPauseText
                        onValueModified: card.sheet.form.longPauseEvery = value
                    }
                }
                IGImportCaption {
                    text: Lang.t("Default 25 · Adjustable from 5 to 40. Lower values pause sooner.",
                                 "Padrão 25 · Ajustável de 5 a 40. Valores menores fazem a pausa acontecer mais cedo.")
                }
            }

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                RowLayout {
                    Layout.fillWidth: true
                    DSText {
                        Layout.fillWidth: true
                        text: card.sheet.form.retriesText
                        textStyle: DS.Callout
                    }
                    DSStepper {
                        from: 0
                        to: 3
                        value: card.sheet.form.maxRetries
                        accessibleName: card.sheet.form.retriesText
                        onValueModified: card.sheet.form.maxRetries = value
                    }
                }
                IGImportCaption {
                    text: Lang.t("Default 3 · Adjustable from 0 to 3. Use 0 to stop on the first rate-limit response.",
                                 "Padrão 3 · Ajustável de 0 a 3. Use 0 para encerrar o sync na primeira resposta de limite.")
                }
            }

            DSLinkButton {
                text: Lang.t("Restore default pace and limits", "Restaurar ritmo e limites padrão")
                size: DS.callout
                onClicked: card.sheet.form.restoreDefaultPace()
            }
        }
    }
}
