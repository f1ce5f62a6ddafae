import QtQuick
import QtQuick.Layouts
import Quenlith.Design

// A labelled value in a settings form.
RowLayout {
    id: row

    property string label
    property string value
    default property alias trailing: extra.data

    Layout.fillWidth: true
    spacing: 8

    DSText {
        text: row.label
        Layout.fillWidth: true
    }
    RowLayout {
        id: extra
        spacing: 6
    }
    DSText {
        visible: row.value !== ""
        text: row.value
        color: DSTheme.secondaryLabel
        elide: Text.ElideMiddle
        Layout.maximumWidth: 360
    }
}
