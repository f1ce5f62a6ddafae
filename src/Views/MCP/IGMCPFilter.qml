pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Design

// A picker of the activity's filters: the button shows its `text`, the menu the choices. Index 0 is "All".
DSSecondaryButton {
    id: picker

    // The model's texts. A `list<string>` would say so, but the linter of Qt 6.4 takes no QStringList for one.
    property var choices: []

    signal chosen(int index)

    onClicked: menu.popup()

    DSMenu {
        id: menu

        Instantiator {
            model: picker.choices
            delegate: DSMenuItem {
                required property int index
                required property string modelData
                text: modelData
                onTriggered: picker.chosen(index - 1)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
