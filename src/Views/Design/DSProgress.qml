import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A bar that fills with the brand gradient; without a known amount a short stretch of it sweeps across.
T.ProgressBar {
    id: bar

    property string accessibleName
    /// A single colour in place of the brand gradient, for a bar that warns.
    property color tint: "transparent"
    readonly property list<color> fillColors: tint.a > 0 ? [tint] : DSTheme.gradient

    implicitWidth: 200
    implicitHeight: 6
    Accessible.name: accessibleName

    background: Rectangle {
        radius: height / 2
        color: DSTheme.well
        border.width: 0.5
        border.color: DSTheme.hairline
    }

    contentItem: Item {
        clip: true

        DSFill {
            visible: !bar.indeterminate
            width: Math.max(height, bar.visualPosition * parent.width)
            height: parent.height
            radius: height / 2
            colors: bar.fillColors
            opacity: bar.visualPosition > 0 ? 1 : 0
        }
        DSFill {
            id: sweep

            visible: bar.indeterminate
            width: parent.width * 0.3
            height: parent.height
            radius: height / 2
            colors: bar.fillColors

            NumberAnimation on x {
                running: bar.indeterminate && bar.visible
                loops: Animation.Infinite
                from: -sweep.width
                to: sweep.parent.width
                duration: 1200
                easing.type: Easing.InOutQuad
            }
        }
    }
}
