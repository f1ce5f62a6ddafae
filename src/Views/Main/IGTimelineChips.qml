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
    /// A line of renames, whose chips stand after their former names.
    property bool renames: false

    signal selected(string username)

    // The chips' colours, looked up once for the line rather than by each chip.
    readonly property color well: DSTheme.well
    readonly property color stroke: DSTheme.stroke
    readonly property color label: DSTheme.label
    // The chip that has the keyboard's focus, if any.
    property int focused: -1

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

    implicitHeight: 24

    // Lit on entering a chip, unless a scroll has just moved it under the pointer.
    onUnderChanged: {
        lit = under >= 0 && IGTooltip.isScrollQuiet() ? under : -1;
        tell(row.usernameOf(under));
    }
    // Another account given to the chip under the pointer, as a scroll reuses the line, is not one that the pointer
    // entered.
    onRowChanged: {
        if (under < 0 ? told !== "" : row.usernameOf(under) !== told) {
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
        const index = line.focused;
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

    // Under the chips, around the one that has the keyboard's focus: a line holds many chips, and one at most has it.
    DSLoader {
        readonly property Item chip: line.focused >= 0 ? chips.itemAt(line.focused) : null

        active: chip !== null
        x: chip?.x ?? 0
        width: chip?.width ?? 0
        height: 24
        sourceComponent: Item {
            DSFocusRing {
                radius: 8
            }
        }
    }
    // The former handles, struck out, each with the arrow to its chip, on a line of renames.
    DSLoader {
        active: line.renames
        sourceComponent: Item {
            Repeater {
                model: chipRows

                Item {
                    required property string former
                    required property real formerX
                    required property real chipX

                    x: formerX
                    width: chipX - formerX
                    height: 24

                    DSText {
                        height: parent.height
                        text: parent.former
                        textStyle: DS.Caption
                        font.strikeout: true
                        font.preferShaping: false
                        font.kerning: false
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
        }
    }
    Repeater {
        id: chips

        // A line reused for another one keeps its chips and gives them the new accounts.
        model: IGChipRows {
            id: chipRows

            row: line.row
        }

        IGChipItem {
            id: chip

            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: chip.handle
            Accessible.focusable: true
            Accessible.onPressAction: line.selected(chip.username)
            onActiveFocusChanged: {
                if (activeFocus)
                    line.focused = chip.index;
                else if (line.focused === chip.index)
                    line.focused = -1;
            }

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: line.lit === chip.index ? line.stroke : line.well
            }
            IGAvatarFace {
                x: 3
                y: 3
                size: 18
                username: chip.username
            }
            DSText {
                id: handleText

                x: 3 + 18 + 5
                height: parent.height
                text: chip.handle
                textStyle: DS.Caption
                weight: Font.Medium
                color: line.label
                // A handle's letters need no shaping, which is most of what setting a text costs, and the chip's
                // width is the sum of their advances.
                font.preferShaping: false
                font.kerning: false
            }
            // Made only for an account that has a mark: most have none.
            DSLoader {
                x: handleText.x + handleText.implicitWidth + 5
                anchors.verticalCenter: parent.verticalCenter
                active: chip.hasMarks
                sourceComponent: IGMarkIcons {
                    size: 9
                    labels: IGNameLabelModel {
                        username: chip.username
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
