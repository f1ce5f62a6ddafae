import QtQuick
import QtQuick.Shapes
import Quenlith.Design
import Quenlith.Kit

// An account's avatar inside a gap of the card's colour and a ring: the brand's angular gradient when `angular`,
// otherwise the soft gradient of `tint`.
Item {
    id: ring

    property string username
    property real avatarSize: 46
    property real gap: 2
    property real ringWidth: 1.5
    property bool angular: false
    property color tint: DSTheme.amber

    implicitWidth: avatarSize + 2 * (gap + ringWidth)
    implicitHeight: implicitWidth

    DSFill {
        anchors.fill: parent
        visible: !ring.angular
        radius: width / 2
        colors: DS.gradientOf(ring.tint)
        vertical: true
    }
    Shape {
        anchors.fill: parent
        visible: ring.angular

        ShapePath {
            strokeWidth: -1
            fillGradient: ConicalGradient {
                centerX: ring.width / 2
                centerY: ring.height / 2
                angle: 90
                GradientStop { position: 0; color: DSTheme.angular[0] }
                GradientStop { position: 1 / 3; color: DSTheme.angular[1] }
                GradientStop { position: 2 / 3; color: DSTheme.angular[2] }
                GradientStop { position: 1; color: DSTheme.angular[3] }
            }
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2
                radiusY: ring.height / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.ringWidth
        radius: width / 2
        color: DSTheme.card
    }
    IGAvatar {
        anchors.centerIn: parent
        username: ring.username
        size: ring.avatarSize
        hoverCard: false
    }
}
