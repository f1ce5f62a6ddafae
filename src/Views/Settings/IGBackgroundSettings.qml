pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Settings

// The daily limits of the engines that talk to the service.
ColumnLayout {
    spacing: 18

    IGLimitsSettingsModel {
        id: limits
    }

    IGFormSection {
        title: Lang.t("Daily limits", "Limites diários")

        RowLayout {
            spacing: 8
            DSSecondaryButton {
                text: Lang.t("Lighter", "Mais leve")
                onClicked: limits.lighter()
            }
            DSSecondaryButton {
                text: Lang.t("Restore default limits", "Restaurar limites padrão")
                onClicked: limits.restoreDefaults()
            }
        }
        IGFormNote {
            text: Lang.t("Limits apply to separate queues. Quenlith's suggested ranges help keep activity volume low.",
                         "Os limites valem para filas separadas. As faixas sugeridas pelo Quenlith ajudam a reduzir o volume de atividades.")
        }

        Repeater {
            model: limits.rows

            ColumnLayout {
                id: limitRow

                required property limitRow modelData
                readonly property color tone: modelData.isAbove ? DSTheme.amber : DSTheme.accent

                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    DSIcon {
                        name: limitRow.modelData.symbol
                        size: DS.body
                        color: DSTheme.label
                    }
                    DSText {
                        text: limitRow.modelData.title
                        Layout.fillWidth: true
                    }
                    DSStepper {
                        from: limitRow.modelData.minimum
                        to: limitRow.modelData.maximum
                        stepSize: limitRow.modelData.step
                        value: limitRow.modelData.value
                        text: limitRow.modelData.valueText
                        accessibleName: limitRow.modelData.title
                        onValueModified: limits.setLimit(limitRow.modelData.row, value)
                    }
                }
                IGFormNote {
                    text: limitRow.modelData.guidance
                }
                RowLayout {
                    visible: limitRow.modelData.isAbove
                    spacing: 4
                    DSIcon {
                        name: "exclamationmark.triangle"
                        size: DS.caption
                        color: DSTheme.amber
                    }
                    DSText {
                        text: Lang.t("Above suggested range", "Acima da faixa sugerida")
                        textStyle: DS.Caption
                        weight: Font.Medium
                        color: DSTheme.amber
                    }
                }
                DSProgress {
                    Layout.fillWidth: true
                    from: 0
                    to: Math.max(1, limitRow.modelData.value)
                    value: limitRow.modelData.used
                    accessibleName: limitRow.modelData.usedText
                    tint: limitRow.tone
                }
                DSText {
                    text: limitRow.modelData.usedText
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                }
            }
        }
    }
}
