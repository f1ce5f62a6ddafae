pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Main

// One line of a timeline card's chips, each a small capsule of one account: its avatar, its handle and its marks,
// after its former handle on a line of renames. A click selects the chip's account and a right click opens its
// menu; the pointer lights a chip unless a scroll just moved it there, and resting on an avatar shows the profile
// card. Space over a chip, or a deep press on it, peeks at the account; a deep press on the avatar opens its photo.
//
// The line holds one set of handlers for all of its chips, and each chip stands where the row places it: a history
// shows hundreds of chips, a scroll gives many of them other accounts, and the pointer's every move visits each
// handler under it.
Item {
    id: line

    required property timelineRow row

    signal selected(string username)

    // The chip under the pointer, and the one lit.
    readonly property int under: pointer.inside ? row.chipAt(pointer.point.position.x) : -1
    property int lit: -1
    // The account whose avatar the pointer is on, and the last one, which its card keeps while it goes.
    readonly property string onAvatar: under >= 0 && row.avatarAt(pointer.point.position.x) ? row.usernameOf(under) : ""
    property string carded
    // The account that the quick look was told is under the pointer, if any.
    property string told
    // The account whose menu was opened last.
    property string menuFor

    function tell(username) {
        if (told !== "")
            IGPeek.hover(told, false);
        told = username;
        if (told !== "")
            IGPeek.hover(told, true);
    }

    function openMenu(index, under) {
        menuFor = row.usernameOf(index);
        menu.active = true;
        const chip = chips.itemAt(index);
        if (under)
            (menu.item as IGAccountMenu).popup(chip, 0, chip.height);
        else
            (menu.item as IGAccountMenu).popup();
    }

    function focusedChip() {
        for (let index = 0; index < chips.count; ++index) {
            if (chips.itemAt(index).activeFocus)
                return index;
        }
        return -1;
    }

    implicitHeight: 24

    // Lit on entering a chip, unless a scroll has just moved it under the pointer.
    onUnderChanged: {
        lit = under >= 0 && IGTooltip.isScrollQuiet() ? under : -1;
        tell(row.usernameOf(under));
    }
    // Another account given to the chip under the pointer, as a scroll reuses the line, is not one that the pointer
    // entered.
    onRowChanged: {
        if (row.usernameOf(under) !== told) {
            lit = -1;
            tell("");
        }
    }
    onOnAvatarChanged: {
        IGTooltip.hover(pointer.owner, false, true, 0.35, card, 230);
        if (onAvatar !== "") {
            carded = onAvatar;
            IGTooltip.hover(pointer.owner, true, true, 0.35, card, 230);
        }
    }
    Component.onDestruction: {
        tell("");
        IGTooltip.disappear(pointer.owner);
    }

    IGForceTouch {
        id: pointer

        readonly property int owner: IGTooltip.newOwner()

        onFired: {
            if (line.under < 0)
                return;
            if (line.onAvatar !== "")
                IGPeek.showPhoto(line.onAvatar);
            else
                IGPeek.show(line.row.usernameOf(line.under));
        }
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onTapped: (eventPoint, button) => {
            const index = line.row.chipAt(eventPoint.position.x);
            if (index < 0)
                return;
            if (button === Qt.RightButton)
                line.openMenu(index, false);
            // The click that ends a deep press on the chip is not one.
            else if (!IGForce.consumeTap())
                line.selected(line.row.usernameOf(index));
        }
    }
    // Return, Enter or Space on the chip that has the keys selects its account, and the menu key, or Shift+F10,
    // opens its menu under it.
    Keys.onPressed: event => {
        const index = line.focusedChip();
        if (index < 0)
            return;
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            line.selected(line.row.usernameOf(index));
            event.accepted = true;
        } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
            line.openMenu(index, true);
            event.accepted = true;
        }
    }

    Repeater {
        id: chips

        // A line reused for another one keeps its chips and gives them the new accounts.
        model: ValueRows {
            values: line.row.chips
        }

        Item {
            id: chip

            required property timelineChip row
            required property int index

            objectName: "chip-" + row.username
            x: row.x
            width: row.width
            height: 24
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: row.handle
            Accessible.focusable: true
            Accessible.onPressAction: line.selected(row.username)

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: line.lit === chip.index ? DSTheme.stroke : DSTheme.well
            }
            IGAvatarFace {
                x: 3
                y: 3
                size: 18
                username: chip.row.username
            }
            DSText {
                id: handle

                x: 3 + 18 + 5
                height: parent.height
                text: chip.row.handle
                textStyle: DS.Caption
                weight: Font.Medium
            }
            // Made only for an account that has a mark: most have none.
            DSLoader {
                x: handle.x + handle.implicitWidth + 5
                anchors.verticalCenter: parent.verticalCenter
                active: chip.row.hasMarks
                sourceComponent: IGMarkIcons {
                    size: 9
                    labels: IGNameLabelModel {
                        username: chip.row.username
                    }
                }
            }
            // The former handle, struck out, and the arrow to the chip, on a line of renames.
            DSLoader {
                x: chip.row.formerX - chip.row.x
                width: -x
                height: parent.height
                active: chip.row.former !== ""
                sourceComponent: Item {
                    DSText {
                        height: parent.height
                        text: chip.row.former
                        textStyle: DS.Caption
                        font.strikeout: true
                        color: DSTheme.secondaryLabel
                    }
                    DSIcon {
                        x: parent.width - 4 - width
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.right"
                        size: DS.caption2
                        color: DSTheme.tertiaryLabel
                    }
                }
            }
            // Made while the chip has the keyboard's focus: a line holds many chips, and one of them at most has it.
            DSLoader {
                anchors.fill: parent
                z: -1
                active: chip.activeFocus
                sourceComponent: Item {
                    DSFocusRing {
                        radius: 8
                    }
                }
            }
        }
    }
    Component {
        id: card

        IGProfileHoverCard {
            width: IGTooltip.contentWidth
            username: line.carded
        }
    }
    // Made on the first right click: a history shows many accounts, and few of them ever open their menu.
    DSLoader {
        id: menu

        active: false
        sourceComponent: IGAccountMenu {
            username: line.menuFor
        }
    }
}
