import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Import

// A small note under a control of the import sheet.
DSText {
    Layout.fillWidth: true
    textStyle: DS.Caption
    color: DSTheme.secondaryLabel
    wrapMode: Text.WordWrap
}
