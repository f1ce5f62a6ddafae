import QtQuick
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// What a chip and a mini row share: a click selects the account, a right click opens its menu, and the pointer
// lights it unless a scroll just moved it there; the account under the pointer is the one that Space peeks at.
T.AbstractButton {
    id: button

    property string username
    readonly property bool lit: hover.lit

    signal selected(string username)

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    Accessible.name: "@" + username
    onClicked: selected(username)
    Component.onDestruction: IGPeek.hover(username, false)

    IGHoverRow {
        id: hover

        onHoveredChanged: IGPeek.hover(button.username, hovered)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    IGAccountMenu {
        id: menu

        username: button.username
    }
    DSFocusRing {
        visible: button.visualFocus
        radius: 8
        z: -1
    }
}
