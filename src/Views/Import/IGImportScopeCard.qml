pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// Which lists the import covers: both, followers only or following only.
DSCard {
    id: card

    required property IGImportSheetModel sheet
    // A lighter violet reads better on the dark card.
    readonly property color accent: DSTheme.dark ? Qt.rgba(0.71, 0.55, 1.0, 1.0) : DSTheme.violet

    padding: 16

    ColumnLayout {
        spacing: 12

        IGImportSectionTitle {
            number: "01"
            title: Lang.t("What to import", "O que importar")
        }

        GridLayout {
            id: grid

            // Cells of at least 125 points, 8 apart.
            columns: Math.max(1, Math.min(3, Math.floor((width + 8) / (125 + 8))))
            columnSpacing: 8
            rowSpacing: 8
            Layout.fillWidth: true

            Repeater {
                model: card.sheet.form.scopeTiles

                T.Button {
                    id: tile

                    required property importScopeTile modelData
                    readonly property bool selected: modelData.isSelected
                    readonly property color tone: selected ? card.accent : DSTheme.label

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    implicitHeight: Math.max(130, tileContent.implicitHeight + 24)
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.name: modelData.title
                    Accessible.role: Accessible.RadioButton
                    Accessible.checked: selected
                    onClicked: card.sheet.form.scope = modelData.key

                    background: Rectangle {
                        radius: 12
                        color: tile.selected ? DS.alpha(card.accent, 0.075) : DS.alpha(DSTheme.label, 0.025)
                        border.width: tile.selected ? 1.5 : 0
                        border.color: DS.alpha(card.accent, 0.6)
                        DSFocusRing {
                            visible: tile.visualFocus
                            radius: 12
                        }
                    }

                    contentItem: ColumnLayout {
                        id: tileContent
                        spacing: 9

                        RowLayout {
                            DSIcon {
                                name: tile.modelData.icon
                                size: DS.title3
                                color: tile.tone
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            DSIcon {
                                visible: tile.selected
                                name: "checkmark.circle.fill"
                                size: DS.caption
                                color: tile.tone
                            }
                        }
                        DSText {
                            Layout.fillWidth: true
                            text: tile.modelData.title
                            textStyle: DS.Callout
                            weight: Font.DemiBold
                            color: tile.tone
                            wrapMode: Text.WordWrap
                        }
                        DSText {
                            Layout.fillWidth: true
                            text: tile.modelData.detail
                            textStyle: DS.Caption
                            color: DSTheme.secondaryLabel
                            wrapMode: Text.WordWrap
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 12
                    bottomPadding: 12
                }
            }
        }

        RowLayout {
            visible: card.sheet.form.scope !== "both"
            spacing: 6
            Layout.fillWidth: true
            DSIcon {
                Layout.alignment: Qt.AlignTop
                name: "clock.arrow.circlepath"
                size: DS.caption
                color: DSTheme.secondaryLabel
            }
            DSText {
                Layout.fillWidth: true
                text: Lang.t("The other list keeps the latest collection available in your history.",
                             "A outra lista mantém a última coleta disponível no histórico.")
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                wrapMode: Text.WordWrap
            }
        }
    }
}
