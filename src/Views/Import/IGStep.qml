import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Import

// One numbered step of the export guide. Consecutive steps' circles are joined by a fading line.
RowLayout {
    id: step

    property int number
    property string icon
    property string title
    property string text
    property bool isLast: false
    default property alias extra: extraColumn.data

    spacing: 16
    Layout.fillWidth: true

    Item {
        Layout.preferredWidth: 32
        Layout.fillHeight: true
        Layout.minimumHeight: 32

        DSShadow {
            x: -margin
            y: -margin
            width: 32 + 2 * margin
            height: 32 + 2 * margin
            radius: 16
            color: DS.alpha(DSTheme.pink, 0.3)
            blur: 4
            offsetY: 2
        }
        DSFill {
            id: circle
            width: 32
            height: 32
            radius: 16
            colors: DSTheme.gradient
        }
        DSText {
            anchors.centerIn: circle
            text: String(step.number)
            size: 15
            weight: Font.Bold
            color: "white"
        }
        Rectangle {
            anchors.top: circle.bottom
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: circle.horizontalCenter
            width: 2
            opacity: step.isLast ? 0 : 1
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: DS.alpha(DSTheme.pink, 0.35)
                }
                GradientStop {
                    position: 1
                    color: DS.alpha(DSTheme.pink, 0.08)
                }
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 5
        Layout.bottomMargin: step.isLast ? 0 : 22
        spacing: 8

        RowLayout {
            spacing: 8
            DSIcon {
                name: step.icon
                color: DSTheme.pink
                size: DS.headline
            }
            DSText {
                text: step.title
                textStyle: DS.Headline
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
        }
        DSText {
            text: step.text
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        ColumnLayout {
            id: extraColumn
            Layout.fillWidth: true
            visible: children.length > 0
        }
    }
}
