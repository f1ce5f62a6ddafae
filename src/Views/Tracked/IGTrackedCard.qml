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

    // A list's length and what it counts.
    component CountFigure: ColumnLayout {
        id: countFigure

        property string figure
        property string label

        spacing: 0

        DSText {
            text: countFigure.figure
            size: 18
            weight: Font.Bold
        }
        DSText {
            text: countFigure.label
            textStyle: DS.Caption2
            color: DSTheme.secondaryLabel
        }
    }

    // How many came or went in the last seven days; hidden while there is none.
    component ChangePill: Rectangle {
        id: changePill

        property string text
        property color tint
        property string tip

        visible: changePill.text !== ""
        implicitWidth: pillText.implicitWidth + 16
        implicitHeight: pillText.implicitHeight + 6
        radius: height / 2
        color: DS.alpha(changePill.tint, 0.14)

        DSText {
            id: pillText

            anchors.centerIn: parent
            text: changePill.text
            size: 12
            weight: Font.Bold
            color: changePill.tint
        }
        IGTip {
            text: changePill.tip
        }
    }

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

            CountFigure {
                figure: account.followingFigure
                label: account.followingLabel
            }
            CountFigure {
                figure: account.followersFigure
                label: account.followersLabel
            }
            Item {
                Layout.fillWidth: true
            }
            ChangePill {
                text: account.gainedPill
                tint: DSTheme.gained
                tip: account.gainedTip
            }
            ChangePill {
                text: account.lostPill
                tint: DSTheme.lost
                tip: account.lostTip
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
