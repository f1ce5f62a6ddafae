import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Overview

// One figure of the hero card on a faint box: a caption, the value, its change and, for a share, a bar.
Item {
    id: box

    required property heroFigure stat

    implicitWidth: Math.max(120, column.implicitWidth + 28)
    implicitHeight: column.implicitHeight + 22

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: DS.alpha("white", 0.07)
        border.width: 1
        border.color: DS.alpha("white", 0.1)
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 11
        anchors.bottomMargin: 11
        spacing: 4

        DSEyebrow {
            text: box.stat.title
            color: DS.alpha("white", 0.6)
        }
        RowLayout {
            spacing: 6

            DSText {
                text: box.stat.value
                size: 24
                weight: Font.Bold
                color: "white"
            }
            DSText {
                Layout.alignment: Qt.AlignBaseline
                visible: box.stat.change !== ""
                text: box.stat.change
                textStyle: DS.Caption
                weight: Font.Bold
                color: DS.alpha("white", 0.75)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            visible: box.stat.progress >= 0
            implicitHeight: 4
            radius: 2
            color: DS.alpha("white", 0.14)

            DSFill {
                height: parent.height
                width: Math.max(4, Math.max(0, box.stat.progress) * parent.width)
                radius: 2
                colors: DSTheme.gradient
            }
        }
    }
}
