import QtQuick
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design

// A one-line text entry, with an optional symbol at its leading end ("magnifyingglass" for a search) and a button
// that clears it when `clearable`.
T.TextField {
    id: field

    property string symbol
    property bool clearable: false

    implicitWidth: 200
    implicitHeight: 28
    leftPadding: symbol !== "" ? 28 : 9
    rightPadding: clearable ? 24 : 9
    verticalAlignment: TextInput.AlignVCenter
    color: DSTheme.label
    placeholderTextColor: DSTheme.tertiaryLabel
    selectionColor: DS.alpha(DSTheme.accent, 0.35)
    selectedTextColor: DSTheme.label
    font.family: DS.fontFamily
    font.pixelSize: DS.body
    selectByMouse: true
    Accessible.name: placeholderText
    opacity: enabled ? 1 : 0.45

    DSText {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        color: field.placeholderTextColor
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 7
        color: DSTheme.well
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? DS.alpha(DSTheme.accent, 0.7) : DSTheme.hairline

        DSIcon {
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            visible: field.symbol !== ""
            name: field.symbol
            size: 12
            color: DSTheme.secondaryLabel
        }
    }

    T.AbstractButton {
        x: field.width - width - 5
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        visible: field.clearable && field.length > 0
        focusPolicy: Qt.NoFocus
        Accessible.name: Lang.t("Clear", "Limpar")
        onClicked: {
            field.clear()
            field.forceActiveFocus()
        }

        contentItem: DSIcon {
            name: "xmark.circle.fill"
            size: 13
            color: DSTheme.tertiaryLabel
        }
    }
}
