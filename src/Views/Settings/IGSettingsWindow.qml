pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Settings

// The settings in a window of their own, one tab per section; the section is the one the settings page shows too.
Window {
    id: window

    title: Lang.t("Settings", "Configurações")
    width: 600
    height: 560
    minimumWidth: 600
    minimumHeight: 560
    maximumWidth: 600
    maximumHeight: 560
    color: DSTheme.canvas

    IGSettingsModel {
        id: settings
    }

    // The window has no button of its own to close it: Esc does, as it does for the tray's panel.
    Shortcut {
        // The standard keys have no type that the linter knows in this Qt.
        sequence: StandardKey.Cancel // qmllint disable unqualified
        onActivated: window.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.bottomMargin: 8
            spacing: 2

            Repeater {
                model: settings.sections

                T.Button {
                    id: tab

                    required property settingsTab modelData
                    required property int index
                    readonly property bool selected: index === settings.sectionIndex

                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.title
                    Accessible.checked: selected
                    padding: 6
                    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    onClicked: settings.sectionIndex = index

                    contentItem: ColumnLayout {
                        spacing: 3
                        DSIcon {
                            Layout.alignment: Qt.AlignHCenter
                            name: tab.modelData.symbol
                            size: 17
                            color: tab.selected ? DSTheme.accent : DSTheme.secondaryLabel
                        }
                        DSText {
                            Layout.alignment: Qt.AlignHCenter
                            text: tab.modelData.title
                            textStyle: DS.Caption
                            color: tab.selected ? DSTheme.accent : DSTheme.secondaryLabel
                        }
                    }
                    background: Rectangle {
                        radius: 7
                        // Half the selection's tint under the pointer. The tint is itself translucent, and `alpha`
                        // sets an opacity rather than scaling it.
                        color: tab.selected ? DSTheme.hover
                                            : tab.hovered ? DS.alpha(DSTheme.hover, DSTheme.hover.a / 2) : "transparent"
                        DSFocusRing {
                            visible: tab.visualFocus
                            radius: 7
                        }
                    }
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
            contentHeight: content.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: DSScrollBar {}

            IGSettingsSectionView {
                id: content
                // Made anew each time the window shows, as it is for each section shown.
                active: window.visible
                x: 20
                y: 20
                width: body.width - 40
                section: settings.section
            }
        }
    }
}
