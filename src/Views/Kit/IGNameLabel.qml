pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// "@" and the username with the account's marks, and the display name under it where `showName` allows.
ColumnLayout {
    id: label

    property alias username: model.username
    property real size: DS.body
    property int weight: Font.Normal
    property bool showName: true

    spacing: 1

    IGNameLabelModel {
        id: model
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        DSText {
            Layout.fillWidth: true
            // Whole pixels, so that rounding in the layout never elides a name that fits.
            Layout.maximumWidth: Math.ceil(implicitWidth) + 1
            text: model.handle
            size: label.size
            weight: label.weight
            elide: Text.ElideRight
            // A handle is letters, digits, dots and underscores, which need no shaping: most of what setting a text
            // costs, in lists that give their rows other accounts at every step of a scroll.
            font.preferShaping: false
        }
        // From the label's own model: a list shows many labels, and one lookup of the profile serves both.
        IGMarkIcons {
            labels: model
            size: 11
        }
        Item {
            Layout.fillWidth: true
        }
    }
    // Made only for a name that shows: many accounts in a list have none.
    DSLoader {
        Layout.fillWidth: true
        active: label.showName && model.displayName !== ""
        visible: active
        sourceComponent: DSText {
            text: model.displayName
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            elide: Text.ElideRight
        }
    }
}
