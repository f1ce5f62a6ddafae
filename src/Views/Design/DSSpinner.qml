import QtQuick
import QtQuick.Shapes
import Quenlith.Design

// A small turning arc, while the amount of work left is unknown.
Item {
    id: spinner

    property color color: DSTheme.secondaryLabel
    property bool running: visible

    implicitWidth: 14
    implicitHeight: 14

    Shape {
        id: arc

        anchors.fill: parent

        ShapePath {
            strokeColor: spinner.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: spinner.width / 2
                centerY: spinner.height / 2
                radiusX: spinner.width / 2 - 1
                radiusY: spinner.height / 2 - 1
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            running: spinner.running
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
