import QtQuick
import Quenlith.Design

// A spring of the given response and damping fraction, as the one eased animation that stands for it:
// Behavior on scale { DSSpring { response: 0.15; damping: 0.85 } }
NumberAnimation {
    property real response: 0.3
    property real damping: 1

    duration: DS.springDuration(response, damping)
    easing.type: damping < 1 ? Easing.OutBack : Easing.OutCubic
    easing.overshoot: DS.springOvershoot(damping)
}
