import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Tracked

// One tracked account: its figures, what its last read found, its state and the next read. A click opens it.
T.Button {
    id: card

    property alias accountID: account.accountID

    signal openRequested

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 16
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    Accessible.name: account.handle
    onClicked: card.openRequested()

    IGTrackedCardModel {
        id: account
    }

    background: Item {
        DSElevation {
            anchors.fill: parent
            radius: 16
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: DSTheme.card
            border.width: 1
            border.color: card.hovered && account.tint !== "" ? DS.alpha(DSTheme.color(account.tint), 0.5) : DSTheme.hairline
        }
        DSFocusRing {
            visible: card.visualFocus
            radius: 16
        }
    }

    contentItem: ColumnLayout {
        id: content
        spacing: 10

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            IGAvatar {
                username: account.username
                size: 40
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                RowLayout {
                    spacing: 4
                    DSText {
                        Layout.fillWidth: true
                        text: account.handle
                        textStyle: DS.Headline
                        elide: Text.ElideRight
                    }
                    DSIcon {
                        visible: account.isPrivate
                        name: "lock.fill"
                        size: DS.caption
                        color: DSTheme.secondaryLabel
                    }
                }
                DSText {
                    visible: text !== ""
                    Layout.fillWidth: true
                    text: account.fullName
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                }
            }
        }

        RowLayout {
            spacing: 16
            ColumnLayout {
                spacing: 0
                DSText {
                    text: account.followingFigure
                    textStyle: DS.Title3
                    weight: Font.Bold
                }
                DSText {
                    text: account.followingLabel
                    textStyle: DS.Caption2
                    color: DSTheme.secondaryLabel
                }
            }
            ColumnLayout {
                visible: account.followersFigure !== ""
                spacing: 0
                DSText {
                    text: account.followersFigure
                    textStyle: DS.Title3
                    weight: Font.Bold
                }
                DSText {
                    text: account.followersLabel
                    textStyle: DS.Caption2
                    color: DSTheme.secondaryLabel
                }
            }
            Item {
                Layout.fillWidth: true
            }
            IGBadge {
                visible: account.gainedPill !== ""
                text: account.gainedPill
                color: DSTheme.gained
                IGTip {
                    text: account.gainedTip
                }
            }
            IGBadge {
                visible: account.lostPill !== ""
                text: account.lostPill
                color: DSTheme.lost
                IGTip {
                    text: account.lostTip
                }
            }
        }

        DSProgress {
            visible: account.hasProgressBar
            Layout.fillWidth: true
            value: account.progress
        }
        DSText {
            Layout.fillWidth: true
            text: account.statusText
            textStyle: DS.Caption
            color: account.statusKind === "error" ? DSTheme.lost : DSTheme.secondaryLabel
            elide: Text.ElideRight
        }
        DSText {
            visible: text !== ""
            Layout.fillWidth: true
            text: account.nextText
            textStyle: DS.Caption2
            color: DSTheme.tertiaryLabel
            elide: Text.ElideRight
        }
    }
}
