import QtQuick
import Quenlith.Design

// A label whose text can be selected and copied, as names and biographies are.
TextEdit {
    property int textStyle: DS.Body
    property int weight: DS.weightOf(textStyle)

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: DSTheme.label
    selectionColor: DS.alpha(DSTheme.accent, 0.35)
    font.family: DS.fontFamily
    font.pixelSize: Math.round(DS.sizeOf(textStyle))
    font.weight: weight
}
