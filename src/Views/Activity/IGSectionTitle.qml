import QtQuick
import Quenlith.Design

// The small capitalised title over a list or a chart inside an engine panel.
DSText {
    textStyle: DS.Caption2
    weight: Font.Bold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1
    color: DSTheme.secondaryLabel
}
