import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Tracked

// One tracked account: who it is, the length of its lists, what it did in the last seven days and where its reads
// stand. A click opens it; a right click offers a read now, its profile and an end to the tracking.
T.Button {
    id: card

    property alias accountID: account.accountID
    readonly property alias model: account

    signal openRequested

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 16
    implicitWidth: 330
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    scale: hover.lit ? 1.01 : 1
    Accessible.name: account.handle
    onClicked: card.openRequested()

    Behavior on scale {
        DSSpring {
            response: 0.18
            damping: 0.85
        }
    }

    IGTrackedCardModel {
        id: account
    }
    IGHoverRow {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    // The menu key, or Shift+F10, opens the menu under the card.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
            menu.popup(card, 0, card.height);
            event.accepted = true;
        }
    }
    DSMenu {
        id: menu

        DSMenuItem {
            objectName: "checkNow"
            text: account.menu[0]
            onTriggered: account.checkNow()
        }
        DSMenuItem {
            text: account.menu[1]
            onTriggered: account.openProfile()
        }
        DSMenuSeparator {}
        DSMenuItem {
            objectName: "stopTracking"
            text: account.menu[2]
            destructive: true
            onTriggered: account.stopTracking()
        }
    }

    background: Item {
        DSCard {
            anchors.fill: parent
            padding: 0
            radius: 20
            cardStyle: account.tint === "plain" ? DSCard.Plain : DSCard.Tinted
            tint: account.tint === "lost" ? DSTheme.lost : DSTheme.amber
        }
        DSFocusRing {
            visible: card.visualFocus
            radius: 20
        }
    }

    contentItem: ColumnLayout {
        id: content

        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            IGTrackedRing {
                username: account.username
                avatarSize: 46
                gap: 2
                ringWidth: 1.5
                angular: account.running
            }
            ColumnLayout {
                id: names

                Layout.fillWidth: true
                Layout.leftMargin: 12
                spacing: 1

                // The handle, cut short when it must be, with the lock right after it.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: handle.implicitHeight

                    DSText {
                        id: handle

                        width: Math.min(implicitWidth, parent.width - (lock.visible ? lock.width + 4 : 0))
                        text: account.handle
                        size: DS.body
                        weight: Font.DemiBold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    DSIcon {
                        id: lock

                        x: handle.width + 4
                        anchors.verticalCenter: handle.verticalCenter
                        visible: account.isPrivate
                        name: "lock.fill"
                        size: DS.caption2
                        color: DSTheme.secondaryLabel
                    }
                }
                DSText {
                    Layout.fillWidth: true
                    text: account.fullName
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            DSIcon {
                Layout.leftMargin: 4
                name: "chevron.right"
                size: DS.caption
                color: DSTheme.tertiaryLabel
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            Repeater {
                model: [[account.followingFigure, account.followingLabel], [account.followersFigure, account.followersLabel]]

                ColumnLayout {
                    required property var modelData

                    spacing: 0

                    DSText {
                        text: parent.modelData[0]
                        size: 18
                        weight: Font.Bold
                    }
                    DSText {
                        text: parent.modelData[1]
                        textStyle: DS.Caption2
                        color: DSTheme.secondaryLabel
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Repeater {
                model: [[account.gainedPill, DSTheme.gained, account.gainedTip], [account.lostPill, DSTheme.lost, account.lostTip]]

                Rectangle {
                    required property var modelData

                    visible: modelData[0] !== ""
                    implicitWidth: pill.implicitWidth + 16
                    implicitHeight: pill.implicitHeight + 6
                    radius: height / 2
                    color: DS.alpha(modelData[1], 0.14)

                    DSText {
                        id: pill

                        anchors.centerIn: parent
                        text: parent.modelData[0]
                        size: 12
                        weight: Font.Bold
                        color: parent.modelData[1]
                    }
                    IGTip {
                        text: parent.modelData[2]
                    }
                }
            }
        }

        // The status line.
        ColumnLayout {
            Layout.fillWidth: true
            visible: account.statusKind === "progress"
            spacing: 4

            DSProgress {
                Layout.fillWidth: true
                visible: account.hasProgressBar
                value: account.progress
                tint: DSTheme.amber
            }
            DSText {
                Layout.fillWidth: true
                text: account.statusText
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        RowLayout {
            readonly property string symbol: ({
                    "error": "exclamationmark.triangle.fill",
                    "warning": "exclamationmark.circle.fill",
                    "first": "clock"
                })[account.statusKind] ?? ""
            readonly property color ink: account.statusKind === "error" ? DSTheme.lost
                                                                        : account.statusKind === "warning" ? DSTheme.color("Style.notBack") : DSTheme.secondaryLabel

            Layout.fillWidth: true
            visible: symbol !== ""
            spacing: 4

            DSIcon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
                name: parent.symbol
                size: DS.caption
                color: parent.ink
            }
            DSText {
                Layout.fillWidth: true
                text: account.statusText
                textStyle: DS.Caption
                color: parent.ink
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: account.statusKind === "first" ? 1 : 2
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: account.statusKind === "checked"
            spacing: 4

            DSText {
                text: account.statusText
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                maximumLineCount: 1
            }
            DSText {
                Layout.fillWidth: true
                visible: text !== ""
                text: account.nextText
                textStyle: DS.Caption
                color: DSTheme.tertiaryLabel
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
