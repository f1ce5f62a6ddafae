pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation

// Whose history this is, with the language menu.
Item {
    id: root

    implicitHeight: card.implicitHeight + 14

    IGAccountHeaderModel { id: header }
    LanguageModel { id: language }

    Rectangle {
        id: card
        x: 10
        y: 8
        width: parent.width - 20
        implicitHeight: row.implicitHeight + 20
        radius: 16
        color: DSTheme.hover
        border.color: DSTheme.hairline
        border.width: 1

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            Item {
                implicitWidth: 40
                implicitHeight: 40

                DSFill {
                    anchors.fill: parent
                    radius: width / 2
                    colors: DSTheme.gradient
                }
                Rectangle {
                    visible: header.username !== ""
                    anchors.fill: parent
                    anchors.margins: 1.5
                    radius: width / 2
                    color: DSTheme.canvas

                    IGAvatar {
                        anchors.centerIn: parent
                        username: header.username
                        size: 33
                        hoverCard: false
                    }
                }
                DSIcon {
                    visible: header.username === ""
                    anchors.centerIn: parent
                    name: "person.fill"
                    size: 16
                    color: "white"
                }
            }
            // The language menu sits beside the heading, so that the follower line beneath has the whole width.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    DSText {
                        Layout.fillWidth: true
                        text: header.heading
                        textStyle: DS.Headline
                        elide: Text.ElideRight
                    }
                    T.Button {
                        id: languageButton
                        objectName: "languageMenu"
                        leftPadding: 7
                        rightPadding: 7
                        topPadding: 4
                        bottomPadding: 4
                        implicitWidth: implicitContentWidth + leftPadding + rightPadding
                        implicitHeight: implicitContentHeight + topPadding + bottomPadding
                        hoverEnabled: true
                        Accessible.name: Lang.t("Change app language", "Alterar idioma do app")
                        onClicked: {
                            if (!languageButton.languages)
                                languageButton.languages = languageChoice.createObject(languageButton) as DSMenu;
                            languageButton.languages.open();
                        }
                        // Made when it first opens, and kept.
                        property DSMenu languages: null
                        IGTip {
                            text: languageButton.Accessible.name
                        }

                        contentItem: Row {
                            spacing: 3

                            DSIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "globe"
                                size: DS.caption
                                color: DSTheme.secondaryLabel
                            }
                            DSText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: header.languageCode
                                textStyle: DS.Caption2
                                weight: Font.Bold
                                color: DSTheme.secondaryLabel
                            }
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: languageButton.hovered ? DSTheme.stroke : DSTheme.well
                            border.color: DSTheme.hairline
                            border.width: 1

                            DSFocusRing {
                                visible: languageButton.visualFocus
                                radius: height / 2
                            }
                        }

                        Component {
                            id: languageChoice
                            DSMenu {
                            y: parent.height + 4

                            DSMenuItem {
                                text: "English"
                                checkable: true
                                checked: !language.isPortuguese
                                onTriggered: language.isPortuguese = false
                            }
                            DSMenuItem {
                                text: "Português (Brasil)"
                                checkable: true
                                checked: language.isPortuguese
                                onTriggered: language.isPortuguese = true
                            }
                        }
                        }
                    }
                }
                DSText {
                    objectName: "followerLine"
                    Layout.fillWidth: true
                    text: header.detail
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                }
            }
        }

        IGTip {
            text: header.tip
        }
    }
}
