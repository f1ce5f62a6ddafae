pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Main

// One line of a timeline card's chips, each a small capsule of one account: its avatar, its handle and its marks,
// after its former handle on a line of renames. A click selects the chip's account and a right click opens its
// menu; the pointer lights a chip unless a scroll just moved it there, and resting on an avatar shows the profile
// card, on a mark what it means. Space over a chip, or a deep press on it, peeks at the account; a deep press on the
// avatar opens its photo.
//
// The line draws its chips itself and holds one set of handlers for all of them, and each chip's item, which takes
// the keys, stands where the row places it: a history shows hundreds of chips, a scroll gives many of them other
// accounts, and the pointer's every move visits each handler under it.
IGChipLine {
    id: line

    signal selected(string username)

    // The chip under the pointer; `lit` is the one drawn lit.
    readonly property int under: pointer.inside ? row.chipAt(pointer.point.position.x) : -1
    // The account whose avatar the pointer is on, and the last one, which its card keeps while it goes.
    readonly property string onAvatar: under >= 0 && row.avatarAt(pointer.point.position.x) ? row.usernameOf(under) : ""
    property string carded
    // The mark under the pointer, "verified" or "private", and the account and mark that its tip tells of.
    readonly property string onMark: under >= 0 ? markAt(pointer.point.position.x) : ""
    property string marked
    property string markedFor
    // The account that the quick look was told is under the pointer, if any.
    property string told
    readonly property bool telling: told !== ""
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
        const chip = line.chipItem(index);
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
        if (under < 0 ? telling : row.usernameOf(under) !== told) {
            lit = -1;
            tell("");
        }
    }
    onOnMarkChanged: {
        IGTooltip.hover(pointer.markOwner, false, true, 0.25, markTip, 200);
        if (onMark !== "") {
            marked = onMark;
            markedFor = row.usernameOf(under);
            IGTooltip.hover(pointer.markOwner, true, true, 0.25, markTip, 200);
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
        IGTooltip.disappear(pointer.markOwner);
    }

    IGForceTouch {
        id: pointer

        readonly property int owner: IGTooltip.newOwner()
        readonly property int markOwner: IGTooltip.newOwner()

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

    // Around the chip that has the keyboard's focus: a line holds many chips, and one at most has it.
    DSLoader {
        readonly property Item chip: line.focused >= 0 ? line.chipItem(line.focused) : null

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
    // The item of each chip, which the line makes and places.
    chip: Component {
        IGChipItem {
            id: chip

            activeFocusOnTab: true
            // Named by the line, which writes the handle as it gives the item another chip.
            Accessible.role: Accessible.Button
            Accessible.focusable: true
            Accessible.onPressAction: line.selected(chip.username)
        }
    }
    Component {
        id: markTip

        IGTipRow {
            readonly property bool verified: line.marked === "verified"
            readonly property IGNameLabelModel labels: IGNameLabelModel {
                username: line.markedFor
            }

            width: IGTooltip.contentWidth
            icon: verified ? "checkmark.seal.fill" : "lock.fill"
            color: verified ? DSTheme.color(DSColor.SystemBlue) : DSTheme.secondaryLabel
            title: verified ? labels.verifiedTitle : labels.privateTitle
            text: verified ? labels.verifiedText : labels.privateText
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
