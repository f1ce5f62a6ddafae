import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Person

// The user's own note on an account, kept as it is typed.
ColumnLayout {
    id: editor

    property alias username: model.username

    spacing: 8

    IGNoteEditorModel {
        id: model
    }

    RowLayout {
        Layout.fillWidth: true

        DSText {
            text: model.title
            textStyle: DS.Headline
        }
        Item {
            Layout.fillWidth: true
        }
        DSText {
            objectName: "note-saved"
            visible: model.showsSaved
            text: model.savedText
            textStyle: DS.Caption
            color: DSTheme.tertiaryLabel
        }
    }

    Rectangle {
        Layout.fillWidth: true
        // Two lines at least and six at most; a longer note scrolls inside.
        readonly property real lineHeight: field.font.pixelSize * 1.3
        implicitHeight: Math.min(Math.max(field.contentHeight, 2 * lineHeight), 6 * lineHeight) + 20
        radius: 12
        color: DSTheme.well
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? DS.alpha(DSTheme.accent, 0.7) : DSTheme.hairline

        Flickable {
            id: flick

            anchors.fill: parent
            anchors.margins: 10
            contentWidth: width
            contentHeight: field.contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            T.ScrollBar.vertical: DSScrollBar {}

            TextEdit {
                id: field

                objectName: "note-field"
                width: flick.width
                text: model.text
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                // Tab reaches the note, and leaves it again rather than typing a tab.
                activeFocusOnTab: true
                Accessible.name: model.title
                color: DSTheme.label
                selectionColor: DS.alpha(DSTheme.accent, 0.35)
                font.family: DS.fontFamily
                font.pixelSize: Math.round(DS.callout)
                onTextChanged: {
                    if (text !== model.text)
                        model.edit(text)
                }
                onCursorRectangleChanged: {
                    if (cursorRectangle.y < flick.contentY)
                        flick.contentY = cursorRectangle.y
                    else if (cursorRectangle.y + cursorRectangle.height > flick.contentY + flick.height)
                        flick.contentY = cursorRectangle.y + cursorRectangle.height - flick.height
                }

                DSText {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: field.text === ""
                    text: model.placeholder
                    textStyle: DS.Callout
                    color: DSTheme.tertiaryLabel
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
