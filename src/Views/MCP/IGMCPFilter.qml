import QtQuick
import Quenlith.Design

// A picker of the activity's filters: its label and choice on a button, and the choices in a menu. Index 0 is "All".
DSSecondaryButton {
    id: picker

    property string label
    property var choices: []
    /// -1 for "All".
    property int current: -1

    signal chosen(int index)

    text: label + ": " + (choices.length > current + 1 ? choices[current + 1] : "")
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
