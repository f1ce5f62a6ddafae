import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// The context menu of an account: quick look, its profile in the browser, copy its handle, and watch or unwatch it.
// Open it with `popup()` on a right click. A list may add one entry of its own after them: `action` names it, and
// choosing it sends `actionTriggered`.
DSMenu {
    id: menu

    property alias username: model.username
    property string action
    property bool actionDestructive: false

    signal actionTriggered()

    onAboutToShow: model.reload()

    IGAccountMenuModel {
        id: model
    }

    DSMenuItem {
        text: model.peekText
        onTriggered: IGPeek.shown = model.username
    }
    DSMenuItem {
        text: model.openText
        onTriggered: model.openProfile()
    }
    DSMenuItem {
        text: model.copyText
        onTriggered: model.copy()
    }
    DSMenuSeparator {}
    DSMenuItem {
        objectName: "watch"
        text: model.watchText
        symbol: model.watchSymbol
        onTriggered: model.toggleWatch()
    }
    DSMenuSeparator {
        visible: menu.action !== ""
        height: visible ? implicitHeight : 0
    }
    DSMenuItem {
        objectName: "action"
        visible: menu.action !== ""
        height: visible ? implicitHeight : 0
        text: menu.action
        destructive: menu.actionDestructive
        onTriggered: menu.actionTriggered()
    }
}
