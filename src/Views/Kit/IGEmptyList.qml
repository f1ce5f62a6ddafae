import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Kit

// What a list shows when it has nothing: an emblem of rings around the symbol, a title and a line under it.
IGCard {
    id: empty

    property string icon
    property string title
    property string subtitle

    padding: 18

    ColumnLayout {
        spacing: 10

        Item {
            Layout.topMargin: 44
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 120
            implicitHeight: 120

            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    anchors.centerIn: parent
                    width: 64 + 26 * index
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: 1
                    border.color: DS.alpha(DSTheme.violet, 0.14 - 0.04 * index)
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 64
                height: 64
                radius: 32
                color: DS.alpha(DSTheme.pink, 0.1)
            }
            DSIcon {
                anchors.centerIn: parent
                name: empty.icon
                size: 26
                gradient: DSTheme.gradient
            }
        }
        DSText {
            Layout.fillWidth: true
            text: empty.title
            textStyle: DS.Headline
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        DSText {
            Layout.fillWidth: true
            Layout.bottomMargin: 44
            text: empty.subtitle
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
