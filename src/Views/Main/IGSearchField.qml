import QtQuick
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design

// The toolbar's search field.
T.TextField {
    id: field

    leftPadding: 28
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    implicitHeight: 30
    font.family: DS.fontFamily
    font.pixelSize: DS.body
    color: DSTheme.label
    selectionColor: DS.alpha(DSTheme.accent, 0.35)
    selectedTextColor: DSTheme.label
    placeholderText: Lang.t("Search @ or name", "Buscar @ ou nome")
    placeholderTextColor: DSTheme.tertiaryLabel
    verticalAlignment: Text.AlignVCenter
    Accessible.name: placeholderText

    background: Rectangle {
        radius: 8
        color: DSTheme.well
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? DS.alpha(DSTheme.accent, 0.6) : DSTheme.hairline

        DSIcon {
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            size: DS.callout
            color: DSTheme.secondaryLabel
        }
    }

    DSText {
        x: field.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text === "" && !field.preeditText
        text: field.placeholderText
        color: DSTheme.tertiaryLabel
    }

    Keys.onEscapePressed: {
        text = ""
        textEdited()
    }
}
