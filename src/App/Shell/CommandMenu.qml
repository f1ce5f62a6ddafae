pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quenlith.Design

// A menu of the window's commands whose entries are made as it first opens, and made again whenever they change after
// that: the window starts sooner without them. `entries` are its actions in order, which exist from the start so that
// their shortcuts work, with any other object standing for a divider. An entry takes its action's object name.
DSMenu {
    id: menu

    property list<QtObject> entries
    property bool made: false

    // Wide enough for the longest title beside its shortcut.
    implicitWidth: 280
    delegate: DSMenuItem {
        objectName: action ? action.objectName : ""
        shortcutText: action && action.shortcut ? String(action.shortcut) : ""
    }

    function make() {
        while (menu.count > 0)
            menu.removeItem(menu.itemAt(0));
        for (let index = 0; index < menu.entries.length; ++index) {
            const action = menu.entries[index] as Action;
            if (action)
                menu.addAction(action);
            else
                menu.addItem(divider.createObject(null) as Item);
        }
        menu.made = true;
    }

    onAboutToShow: {
        if (!menu.made)
            menu.make();
    }
    onEntriesChanged: {
        if (menu.made)
            menu.make();
    }

    Component {
        id: divider
        DSMenuSeparator {}
    }
}
