pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// "@" and the username with the account's marks, and the display name under it where `showName` allows. Placed by
// hand rather than by layouts: lists show many labels, and each step of a scroll gives some of them other accounts.
Item {
    id: label

    property alias username: model.username
    property real size: DS.body
    property int weight: Font.Normal
    property bool showName: true

    readonly property real marksWidth: Math.ceil(marks.implicitWidth)
    readonly property real lineHeight: Math.max(handle.implicitHeight, marks.implicitHeight)

    // The handle, a gap, the marks and a gap after them, or the name under them where it is wider, in whole pixels.
    implicitWidth: Math.max(Math.ceil(handle.implicitWidth) + 8 + marksWidth,
                            Math.ceil((name.item as Item)?.implicitWidth ?? 0))
    implicitHeight: lineHeight + (name.active ? 1 + ((name.item as Item)?.implicitHeight ?? 0) : 0)
    // However narrow the label, its marks show whole.
    Layout.minimumWidth: marksWidth + 8

    IGNameLabelModel {
        id: model
    }

    DSText {
        id: handle

        y: (label.lineHeight - height) / 2
        // Whole pixels, so that rounding never elides a name that fits.
        width: Math.max(0, Math.min(Math.ceil(implicitWidth) + 1, label.width - 8 - label.marksWidth))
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
        id: marks

        x: handle.width + 4
        y: (label.lineHeight - height) / 2
        labels: model
        size: 11
    }
    // Made only for a name that shows: many accounts in a list have none.
    DSLoader {
        id: name

        y: label.lineHeight + 1
        width: label.width
        active: label.showName && model.hasDisplayName
        visible: active
        sourceComponent: DSText {
            text: model.displayName
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            elide: Text.ElideRight
        }
    }
}
