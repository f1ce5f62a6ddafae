import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// An on/off switch with its label at the leading end and the switch at the trailing one.
T.Switch {
    id: control

    implicitWidth: (text !== "" ? label.implicitWidth + spacing : 0) + indicator.width + leftPadding + rightPadding
    implicitHeight: Math.max(indicator.height, label.implicitHeight) + topPadding + bottomPadding
    padding: 2
    // Flush at both ends, so the label lines up with the other rows of a form and the switch with their values.
    horizontalPadding: 0
    spacing: DS.spacingS
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    opacity: enabled ? 1 : 0.45

    indicator: Rectangle {
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        width: 32
        height: 18
        radius: height / 2
        color: control.checked ? DSTheme.accent : DSTheme.stroke
        Behavior on color {
            ColorAnimation {
                duration: 120
            }
        }

        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            y: 2
            width: parent.height - 4
            height: width
            radius: width / 2
            color: "white"
            border.width: 0.5
            border.color: DS.alpha("black", 0.12)
            Behavior on x {
                DSSpring {
                    response: 0.25
                    damping: 0.8
                }
            }
        }
        DSFocusRing {
            visible: control.visualFocus
            radius: height / 2
        }
    }

    contentItem: DSText {
        id: label

        text: control.text
        rightPadding: control.indicator.width + control.spacing
        elide: Text.ElideRight
    }
}
