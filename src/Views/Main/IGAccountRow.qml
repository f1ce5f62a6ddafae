pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Main

// One account of an account list, on its band of the list's card: who it is, whether the relation is mutual, its
// follower count and since when the relation exists, the follow control and a chevron. In selection mode a click
// ticks the account instead of opening it.
IGAccountRowItem {
    id: root

    // The button, named after the account, the avatar, the name and the status badge take the account from the row.
    accountItems: [button, avatar, name, status]
    // Whether the check springs in: as selection mode begins under the row, not when the row comes into view in it.
    property bool springs: false

    signal opened(string username)
    signal acted(string username, bool follow)

    onSelectingChanged: springs = selecting
    // Out of sight while the list keeps it aside, it follows the language and the profiles again once reused.
    ListView.onPooled: SetAside.held = true
    ListView.onReused: {
        springs = false;
        SetAside.held = false;
    }

    implicitHeight: button.implicitHeight + (root.isFirst ? 6 : 0) + (root.isLast ? 6 + 16 : divider.height)

    CardSlice {
        width: parent.width
        height: parent.height - (root.isLast ? 16 : 0)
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
        topPadding: 7
        bottomPadding: 7
        onMenuOpening: menuAction = root.menuAction
        menuActionDestructive: root.menuActionIsUnfollow
        onSelected: username => root.opened(username)
        onMenuActionTriggered: username => root.acted(username, !root.menuActionIsUnfollow)

        background: Rectangle {
            radius: 10
            color: root.isSelected ? DS.alpha(DSTheme.pink, 0.1) : button.lit ? DSTheme.hover : "transparent"
        }

        // Placed by hand rather than by nested layouts, which cost the most of giving a row another account as the
        // list scrolls: the check in selection mode, the avatar, the name as wide as it is up to what the rest
        // leaves, the badges after it, then at the trailing end the figures, the follow control and the chevron.
        contentItem: Item {
            id: content

            // The leading part ends 24 points before the figures, however long the name.
            readonly property real figuresX: (follow.visible ? follow.x : chevron.x) - 10 - figures.width
            readonly property real nameX: avatar.x + avatar.width + 12
            readonly property real badgesWidth: (mutual.visible ? mutual.width + 12 : 0)
                                                + (status.visible ? status.width + 12 : 0)

            implicitHeight: Math.max(check.visible ? check.implicitHeight : 0, avatar.implicitHeight,
                                     name.implicitHeight, mutual.visible ? mutual.implicitHeight : 0,
                                     status.visible ? status.implicitHeight : 0, figures.implicitHeight,
                                     follow.visible ? follow.implicitHeight : 0, chevron.implicitHeight)

            // Made in selection mode only: most rows never show it.
            DSLoader {
                id: check

                y: Math.ceil((content.height - height) / 2)
                active: root.selecting
                visible: active
                sourceComponent: DSIcon {
                    name: root.isSelected ? "checkmark.circle.fill" : "circle"
                    size: DS.title3
                    color: DS.alpha(DSTheme.secondaryLabel, 0.5)
                    gradient: root.isSelected ? DSTheme.gradient : []
                    DSSpring on scale {
                        from: 0.01
                        to: 1
                        running: root.springs
                        response: 0.2
                        damping: 0.85
                    }
                    NumberAnimation on opacity {
                        from: 0
                        to: 1
                        running: root.springs
                        duration: 120
                    }
                }
            }
            IGAvatar {
                id: avatar

                x: check.visible ? check.width + 12 : 0
                y: Math.ceil((content.height - height) / 2)
                size: 36
            }
            IGNameLabel {
                id: name

                x: content.nameX
                y: Math.ceil((content.height - height) / 2)
                width: Math.max(0, Math.min(implicitWidth, content.figuresX - 24 - content.badgesWidth - x))
                height: implicitHeight
                weight: Font.Medium
                showName: true
            }
            DSLoader {
                id: mutual

                // In whole pixels, as the rest of the row.
                width: Math.ceil(implicitWidth)
                // Kept once made, as the row is given other accounts: a list's rows take turns on its pages.
                property bool made: false

                x: name.x + name.width + 12
                y: Math.ceil((content.height - height) / 2)
                active: root.isMutual || made
                visible: root.isMutual
                onLoaded: made = true
                sourceComponent: IGBadge {
                    text: Lang.t("Mutual", "Mútuo")
                    color: DSTheme.color("Style.mutual")
                }
            }
            IGStatusBadge {
                id: status

                width: Math.ceil(implicitWidth)
                x: mutual.visible ? mutual.x + mutual.width + 12 : name.x + name.width + 12
                y: Math.ceil((content.height - height) / 2)
            }
            // Figures and dates, which need no shaping, each flush with the trailing edge.
            Item {
                id: figures

                x: content.figuresX
                y: Math.ceil((content.height - height) / 2)
                width: Math.ceil(Math.max(count.visible ? count.implicitWidth : 0, since.visible ? since.implicitWidth : 0))
                height: implicitHeight
                implicitHeight: (count.visible ? count.implicitHeight : 0)
                                + (count.visible && since.visible ? 1 : 0) + (since.visible ? since.implicitHeight : 0)

                DSText {
                    id: count

                    x: figures.width - width
                    width: Math.ceil(implicitWidth)
                    visible: root.hasCount
                    text: root.countText
                    textStyle: DS.Caption
                    weight: Font.DemiBold
                    font.preferShaping: false
                }
                DSText {
                    id: since

                    x: figures.width - width
                    width: Math.ceil(implicitWidth)
                    y: count.visible ? count.height + 1 : 0
                    visible: root.hasSince
                    text: root.sinceText
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    font.preferShaping: false
                }
            }
            // Made the first time it shows, and kept from then on, so that an unfollow waiting for its second click
            // outlasts the pointer's leaving.
            DSLoader {
                id: follow

                readonly property bool wanted: root.mayAct && (root.actionPinned || button.lit)
                property bool made: false

                x: chevron.x - 10 - width
                y: Math.ceil((content.height - height) / 2)
                visible: opacity > 0
                opacity: wanted ? 1 : 0
                active: visible || made
                onWantedChanged: if (wanted) made = true
                sourceComponent: IGFollowButton {
                    username: root.username
                    youFollow: root.youFollow
                    since: root.lastSync
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: 150
                    }
                }
            }
            DSIcon {
                id: chevron

                x: content.width - width
                y: Math.ceil((content.height - height) / 2)
                name: "chevron.right"
                size: DS.caption
                color: DSTheme.tertiaryLabel
            }
        }
    }
    Rectangle {
        id: divider

        x: 6 + 56
        width: parent.width - x - 6
        anchors.top: button.bottom
        height: visible ? 1 : 0
        visible: !root.isLast
        color: DSTheme.separator
    }
}
