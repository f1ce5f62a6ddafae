import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Import

// One setting of the export form, with the value to pick; the ones that matter are emphasised with a check mark.
Rectangle {
    id: pill

    property string label
    property string value
    property string icon
    property bool highlight: false

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 14
    radius: 12
    color: highlight ? DS.alpha(DSTheme.pink, 0.08) : DS.alpha(DSTheme.label, 0.05)
    border.width: highlight ? 1 : 0
    border.color: DS.alpha(DSTheme.pink, 0.3)

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8

        DSIcon {
            name: pill.icon
            size: DS.callout
            color: pill.highlight ? DSTheme.pink : DSTheme.secondaryLabel
        }
        ColumnLayout {
            spacing: 0
            DSText {
                text: pill.label.toUpperCase()
                textStyle: DS.Caption2
                weight: Font.Bold
                font.letterSpacing: 0.6
                color: DSTheme.secondaryLabel
            }
            DSText {
                text: pill.value
                textStyle: DS.Callout
                weight: Font.DemiBold
            }
        }
        DSIcon {
            visible: pill.highlight
            name: "checkmark.circle.fill"
            size: DS.callout
            color: DSTheme.gained
        }
    }
}
