import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Settings

// The settings inside the main window: a section picker and the language menu over the chosen section, which the
// settings window shows too.
ColumnLayout {
    id: page

    spacing: 0

    IGSettingsModel {
        id: settings
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 16
        Layout.bottomMargin: 16
        spacing: 12

        Item {
            Layout.fillWidth: true
        }
        DSSegmentedPicker {
            Layout.maximumWidth: 570
            accessibleName: Lang.t("Settings section", "Seção das configurações")
            options: settings.sectionTitles
            currentIndex: settings.sectionIndex
            onActivated: index => settings.sectionIndex = index
        }
        Item {
            Layout.fillWidth: true
        }
        T.Button {
            id: language

            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.name: Lang.t("Change app language", "Alterar idioma do app")
            onClicked: languageMenu.popup(language, 0, language.height)
            IGTip {
                text: Lang.t("Change app language", "Alterar idioma do app")
            }
            leftPadding: 10
            rightPadding: 10
            topPadding: 5
            bottomPadding: 5
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding

            contentItem: RowLayout {
                spacing: 4
                DSIcon {
                    name: "globe"
                    size: DS.callout
                    color: DSTheme.label
                }
                DSText {
                    text: settings.languageCode
                    textStyle: DS.Callout
                    weight: Font.DemiBold
                }
            }
            background: Rectangle {
                radius: height / 2
                color: DSTheme.well
                border.width: 1
                border.color: DSTheme.hairline
                DSFocusRing {
                    visible: language.visualFocus
                    radius: height / 2
                }
            }
        }
        DSMenu {
            id: languageMenu
            DSMenuItem {
                text: "English"
                symbol: settings.isPortuguese ? "" : "checkmark"
                onTriggered: settings.setLanguage("en")
            }
            DSMenuItem {
                text: "Português (Brasil)"
                symbol: settings.isPortuguese ? "checkmark" : ""
                onTriggered: settings.setLanguage("pt")
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: DSTheme.separator
    }
    Flickable {
        id: body
        DSFocusFollower {
            flickable: body
        }

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: DSScrollBar {}

        IGSettingsSectionView {
            id: content
            x: Math.max(24, (body.width - width) / 2)
            y: 24
            width: Math.min(800, body.width - 48)
            section: settings.section
        }
    }
}
