import QtQuick
import Quenlith.Design

// The one label. It never reads markup, so a name or a biography shows exactly as written. Sizes are in points, one
// pixel each; a half point rounds up.
Text {
    property int textStyle: DS.Body
    property real size: DS.sizeOf(textStyle)
    property int weight: DS.weightOf(textStyle)

    textFormat: Text.PlainText
    color: DSTheme.label
    font.family: DS.fontFamily
    font.pixelSize: Math.round(size)
    font.weight: weight
    verticalAlignment: Text.AlignVCenter
}
