pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The two ways in, side by side: the download through the session, and the export files.
RowLayout {
    id: picker

    required property IGImportSheetModel sheet

    spacing: 12

    Repeater {
        model: picker.sheet.form.sources

        T.Button {
            id: card

            required property importSourceChoice modelData
            readonly property bool selected: modelData.isSelected

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: Math.max(52, content.implicitHeight + 32)
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.name: modelData.title
            Accessible.role: Accessible.RadioButton
            Accessible.checked: selected
            opacity: enabled ? 1 : 0.45
            onClicked: picker.sheet.form.source = modelData.key

            background: Rectangle {
                radius: 16
                color: card.selected ? DS.alpha(DSTheme.pink, 0.065) : DSTheme.card
                border.width: card.selected ? 1.5 : 1
                border.color: card.selected ? DS.alpha(DSTheme.pink, 0.65) : DS.alpha(DSTheme.label, 0.08)
                Behavior on color {
                    ColorAnimation {
                        duration: DS.springDuration(0.2, 0.85)
                    }
                }
                DSFocusRing {
                    visible: card.visualFocus
                    radius: 16
                }
            }

            contentItem: RowLayout {
                id: content
                spacing: 12

                DSIcon {
                    name: card.modelData.icon
                    size: DS.title2
                    color: card.selected ? DSTheme.pink : DSTheme.secondaryLabel
                }
                ColumnLayout {
                    spacing: 3
                    Layout.fillWidth: true
                    RowLayout {
                        spacing: 6
                        DSText {
                            text: card.modelData.title
                            textStyle: DS.Headline
                        }
                        DSText {
                            visible: card.modelData.isRecommended
                            text: Lang.t("Recommended", "Recomendado")
                            textStyle: DS.Caption2
                            weight: Font.Bold
                            color: DSTheme.gained
                        }
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: card.modelData.subtitle
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        elide: Text.ElideRight
                    }
                }
                DSIcon {
                    name: card.selected ? "checkmark.circle.fill" : "circle"
                    size: DS.title3
                    color: card.selected ? DSTheme.pink : DS.alpha(DSTheme.secondaryLabel, 0.4)
                }
            }
        }
    }
}
