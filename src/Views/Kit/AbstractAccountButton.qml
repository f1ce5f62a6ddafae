pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// What a chip and a mini row share: a click selects the account, a right click opens its menu, and the pointer
// lights it unless a scroll just moved it there; Space over it, or a deep press, peeks at the account.
T.AbstractButton {
    id: button

    // Held by the peek's handler, which needs no binding of its own to follow it as a list reuses the button.
    property alias username: hover.username
    readonly property bool lit: hover.lit
    // The entry that the list adds to the account's menu; none when empty.
    property string menuAction
    property bool menuActionDestructive: false

    signal selected(string username)
    signal menuActionTriggered(string username)
    // Just before the menu opens: a list that gives its rows other accounts far more often than a menu opens sets
    // `menuAction` here rather than binding it.
    signal menuOpening

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    Accessible.name: DS.handle(username)
    // The click that ends a deep press on the button is not one.
    onClicked: if (!IGForce.consumeTap()) selected(username)

    // One handler for the light and the peek: a list shows many buttons, and the pointer's every move visits each
    // handler under it.
    IGPeekable {
        id: hover

        property bool lit: false

        // Lit on entering, unless a scroll has just moved the button under the pointer.
        onHoveredChanged: lit = hovered && (lit || IGTooltip.isScrollQuiet())
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: {
            button.menuOpening();
            menu.active = true;
            (menu.item as IGAccountMenu).popup();
        }
    }
    // Return selects the account as Space does, and the menu key, or Shift+F10, opens the menu under the button.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
            button.menuOpening();
            menu.active = true;
            menu.item.popup(button, 0, button.height);
            event.accepted = true;
        }
    }
    // Made on the first right click: a list shows many accounts, and few of them ever open their menu.
    DSLoader {
        id: menu

        active: false
        sourceComponent: IGAccountMenu {
            username: button.username
            action: button.menuAction
            actionDestructive: button.menuActionDestructive
            onActionTriggered: button.menuActionTriggered(button.username)
        }
    }
    DSLoader {
        anchors.fill: parent
        z: -1
        active: button.visualFocus
        // Made while the button has the keyboard's focus: a list holds many buttons, and one of them at most has it.
        sourceComponent: Item {
            DSFocusRing {
                radius: 8
            }
        }
    }
}
