import QtQuick
import QtQuick.Layouts
import Quenlith.Design

// The small explanation under a setting.
DSText {
    Layout.fillWidth: true
    textStyle: DS.Caption
    color: DSTheme.secondaryLabel
    wrapMode: Text.WordWrap
}
