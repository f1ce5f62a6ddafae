pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Import

// A menu path as a row of pills that wraps; the last item, where the path leads, is emphasised.
Flow {
    id: path

    property list<string> items

    spacing: 6
    Layout.fillWidth: true

    Repeater {
        model: path.items

        Row {
            id: item

            required property string modelData
            required property int index
            readonly property bool isLast: index === path.items.length - 1

            spacing: 6

            Rectangle {
                width: label.implicitWidth + 20
                height: label.implicitHeight + 10
                radius: height / 2
                color: item.isLast ? DS.alpha(DSTheme.pink, 0.14) : DS.alpha(DSTheme.label, 0.06)

                DSText {
                    id: label
                    anchors.centerIn: parent
                    text: item.modelData
                    textStyle: DS.Callout
                    weight: Font.Medium
                    color: item.isLast ? DSTheme.pink : DSTheme.label
                }
            }
            DSIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: !item.isLast
                name: "chevron.right"
                size: DS.caption2
                color: DSTheme.tertiaryLabel
            }
        }
    }
}
