pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design

// A labelled choice among a list of options, offered in a menu. `currentIndex` is -1 for a stored value that is not
// on offer; choosing sends `activated`.
RowLayout {
    id: picker

    property string label
    // The model's texts. A `list<string>` would say so, but the linter of Qt 6.4 takes no QStringList for one.
    property var options: []
    property int currentIndex: -1

    signal activated(int index)

    Layout.fillWidth: true
    spacing: 8
    opacity: enabled ? 1 : 0.45

    DSText {
        text: picker.label
        Layout.fillWidth: true
        elide: Text.ElideRight
    }
    DSSecondaryButton {
        id: button
        text: picker.currentIndex >= 0 ? picker.options[picker.currentIndex] : "—"
        symbol: "chevron.up.chevron.down"
        Accessible.name: DS.labelled(picker.label, text)
        onClicked: menu.popup(button, 0, button.height)
    }
    DSMenu {
        id: menu
    }
    Instantiator {
        model: picker.options
        delegate: DSMenuItem {
            required property string modelData
            required property int index
            text: modelData
            symbol: index === picker.currentIndex ? "checkmark" : ""
            onTriggered: picker.activated(index)
        }
        onObjectAdded: (index, item) => menu.insertItem(index, item)
        onObjectRemoved: (index, item) => menu.removeItem(item)
    }
}
