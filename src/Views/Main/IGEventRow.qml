pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Main

// One event of a snapshot's group, on its band of the group's card: the avatar with the mark of the event's kind,
// the name and what happened, the badges, and a chevron. On a lost follower whom the user still follows, the follow
// control shows under the pointer, and stays while the queue holds the account.
IGEventRowItem {
    id: root

    // The button, named after the account, the avatar and the name take the account from the row.
    accountItems: [button, avatar, nameLabel]

    signal opened(string username)
    signal unfollowed(string username)

    readonly property color tintColor: DSTheme.color(root.tint)

    // Out of sight while the list keeps it aside, it follows the language and the profiles again once reused.
    ListView.onPooled: SetAside.held = true
    ListView.onReused: SetAside.held = false

    implicitHeight: button.implicitHeight + (root.isFirst ? 6 : 0) + (root.isLast ? 6 + 20 : divider.height)

    CardSlice {
        width: parent.width
        height: parent.height - (root.isLast ? 20 : 0)
        isFirst: root.isFirst
        isLast: root.isLast
    }

    AbstractAccountButton {
        id: button

        x: 6
        y: root.isFirst ? 6 : 0
        width: parent.width - 12
        leftPadding: 12
        rightPadding: 12
        topPadding: 9
        bottomPadding: 9
        onMenuOpening: menuAction = root.unfollowText
        menuActionDestructive: true
        onSelected: username => root.opened(username)
        onMenuActionTriggered: username => root.unfollowed(username)

        background: Rectangle {
            radius: 12
            color: button.lit ? DSTheme.hover : "transparent"
        }

        contentItem: RowLayout {
            spacing: 12

            Item {
                implicitWidth: 40
                implicitHeight: 40

                IGAvatar {
                    id: avatar

                    size: 40
                }
                // The kind's symbol, its sign in white on the kind's colour, over the avatar's corner.
                Item {
                    x: 40 - 15 + 3
                    y: 40 - 15 + 3
                    width: 15
                    height: 15

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 1
                        radius: width / 2
                        color: "white"
                    }
                    DSIcon {
                        anchors.centerIn: parent
                        name: root.mark
                        size: 15
                        color: root.tintColor
                    }
                    IGTitleTip {
                        title: root.markTitle
                        text: root.markText
                        icon: root.markIcon
                        color: root.tintColor
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.rightMargin: 8
                spacing: 3

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    IGNameLabel {
                        id: nameLabel

                        Layout.maximumWidth: implicitWidth
                        Layout.fillWidth: true
                        weight: Font.DemiBold
                        showName: false
                    }
                    // Fills the rest of the line either way, so that the name column keeps its width.
                    DSLoader {
                        Layout.fillWidth: true
                        active: root.hasName
                        sourceComponent: DSText {
                            text: root.name
                            textStyle: DS.Callout
                            color: DSTheme.secondaryLabel
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
                // What happened and when, in the window's own words, which need no shaping.
                DSText {
                    Layout.fillWidth: true
                    text: root.subtitle
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.preferShaping: false
                }
            }
            DSText {
                visible: root.hasCount
                text: root.countText
                textStyle: DS.Caption
                weight: Font.DemiBold
                font.preferShaping: false
                color: DSTheme.secondaryLabel
            }
            IGStatusBadge {
                username: root.showsStatus ? root.username : ""
            }
            DSLoader {
                active: root.hasRelation
                visible: active && !follow.visible
                sourceComponent: IGBadge {
                    text: root.relation
                    // A reused row may be given one without a relation before the loader lets the badge go.
                    color: root.relationTint !== "" ? DSTheme.color(root.relationTint) : DSTheme.accent
                    icon: root.relationIcon
                }
            }
            // In place of the relation badge, which says what the control acts on. Made the first time it shows, and
            // kept from then on, so that an unfollow waiting for its second click outlasts the pointer's leaving.
            DSLoader {
                id: follow

                readonly property bool wanted: root.offersUnfollow && (button.lit || root.hasQueueStatus)
                property bool made: false

                visible: wanted
                active: wanted || made
                onWantedChanged: if (wanted) made = true
                sourceComponent: IGFollowButton {
                    username: root.username
                    youFollow: true
                }
            }
            DSIcon {
                name: "chevron.right"
                size: DS.caption
                color: DSTheme.tertiaryLabel
            }
        }
    }
    Rectangle {
        id: divider

        x: 6 + 62
        width: parent.width - x - 6
        anchors.top: button.bottom
        height: visible ? 1 : 0
        visible: !root.isLast
        color: DSTheme.separator
    }
}
