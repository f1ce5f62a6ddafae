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
Item {
    id: root

    required property eventRow row

    signal opened(string username)
    signal unfollowed(string username)

    readonly property color tint: DSTheme.color(row.tint)

    // Out of sight while the list keeps it aside, it follows the language and the profiles again once reused.
    ListView.onPooled: SetAside.held = true
    ListView.onReused: SetAside.held = false

    implicitHeight: button.implicitHeight + (row.isFirst ? 6 : 0) + (row.isLast ? 6 + 20 : divider.height)

    CardSlice {
        width: parent.width
        height: parent.height - (root.row.isLast ? 20 : 0)
        isFirst: root.row.isFirst
        isLast: root.row.isLast
    }

    AbstractAccountButton {
        id: button

        objectName: "event-" + root.row.username
        x: 6
        y: root.row.isFirst ? 6 : 0
        width: parent.width - 12
        username: root.row.username
        leftPadding: 12
        rightPadding: 12
        topPadding: 9
        bottomPadding: 9
        menuAction: root.row.unfollowText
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
                    username: root.row.username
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
                        name: root.row.mark
                        size: 15
                        color: root.tint
                    }
                    IGTitleTip {
                        title: root.row.markTitle
                        text: root.row.markText
                        icon: root.row.markIcon
                        color: root.tint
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
                        Layout.maximumWidth: implicitWidth
                        Layout.fillWidth: true
                        username: root.row.username
                        weight: Font.DemiBold
                        showName: false
                    }
                    // Fills the rest of the line either way, so that the name column keeps its width.
                    DSLoader {
                        Layout.fillWidth: true
                        active: root.row.name !== ""
                        sourceComponent: DSText {
                            text: root.row.name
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
                    text: root.row.subtitle
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.preferShaping: false
                }
            }
            DSText {
                visible: root.row.count !== ""
                text: root.row.count
                textStyle: DS.Caption
                weight: Font.DemiBold
                font.preferShaping: false
                color: DSTheme.secondaryLabel
            }
            IGStatusBadge {
                username: root.row.showsStatus ? root.row.username : ""
            }
            DSLoader {
                active: root.row.relation !== ""
                visible: active && !follow.visible
                sourceComponent: IGBadge {
                    text: root.row.relation
                    // A reused row may be given one without a relation before the loader lets the badge go.
                    color: root.row.relationTint !== "" ? DSTheme.color(root.row.relationTint) : DSTheme.accent
                    icon: root.row.relationIcon
                }
            }
            // In place of the relation badge, which says what the control acts on. Made the first time it shows, and
            // kept from then on, so that an unfollow waiting for its second click outlasts the pointer's leaving.
            DSLoader {
                id: follow

                readonly property bool wanted: root.row.offersUnfollow && (button.lit || root.row.hasQueueStatus)
                property bool made: false

                visible: wanted
                active: wanted || made
                onWantedChanged: if (wanted) made = true
                sourceComponent: IGFollowButton {
                    username: root.row.username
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
        visible: !root.row.isLast
        color: DSTheme.separator
    }
}
