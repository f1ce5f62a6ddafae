import QtQuick
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// Follows or unfollows one account through the action queue, and while the queue holds the account, shows where it
// stands there. Unfollowing takes a second click within three seconds, a double click or a deep press. `compact`
// is the round form with the label in its tooltip; `since` is the date of the newest snapshot.
T.AbstractButton {
    id: button

    property alias username: model.username
    property alias youFollow: model.youFollow
    property alias since: model.since
    property bool compact: false

    readonly property alias confirming: model.confirming
    readonly property color tint: DSTheme.color(model.tint)
    // The width of the offer, kept while it asks for confirmation so that the second click lands on it too.
    property real heldWidth: 0

    // A deep press on the unfollow form queues the unfollow at once.
    function forceClick() {
        model.forceClick();
    }

    objectName: "follow-" + username
    leftPadding: compact ? 0 : 10
    rightPadding: compact ? 0 : 10
    topPadding: compact ? 0 : 4
    bottomPadding: compact ? 0 : 4
    implicitWidth: compact ? 24 : Math.max(implicitContentWidth + leftPadding + rightPadding,
                                           model.confirming ? heldWidth : 0)
    implicitHeight: compact ? 24 : implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: model.text
    Accessible.description: model.tip

    onClicked: {
        // The release of a deep press is not a click of its own.
        if (IGForce.consumeTap())
            return;
        heldWidth = width;
        model.click();
    }

    // Return presses it as Space does, rather than selecting the row around it.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    IGFollowButtonModel {
        id: model
    }
    IGForceTouch {
        enabled: model.forceable
        onFired: button.forceClick()
    }

    scale: pressed && model.actionable ? 0.96 : 1
    Behavior on scale {
        DSSpring {
            response: 0.15
            damping: 0.85
        }
    }

    // The symbol, then the label, centred as a whole and placed by hand: a long list shows many of these controls.
    contentItem: Item {
        id: face

        readonly property real labelWidth: (symbol.visible ? symbol.width : 0)
                                           + (symbol.visible && label.visible ? 5 : 0)
                                           + (label.visible ? label.implicitWidth : 0)
        readonly property real labelHeight: Math.max(symbol.visible ? symbol.height : 0,
                                                     label.visible ? label.implicitHeight : 0)
        readonly property real labelY: Math.round((height - labelHeight) / 2)

        implicitWidth: button.compact ? 24 : labelWidth
        implicitHeight: button.compact ? 24 : labelHeight

        DSIcon {
            id: symbol

            x: Math.round((face.width - face.labelWidth) / 2)
            y: face.labelY + Math.round((face.labelHeight - height) / 2)
            visible: model.symbol !== ""
            name: model.symbol
            size: button.compact ? 11 : 11.5
            color: button.tint
        }
        DSText {
            id: label

            x: Math.round((face.width - face.labelWidth) / 2) + (symbol.visible ? symbol.width + 5 : 0)
            y: face.labelY + Math.round((face.labelHeight - height) / 2)
            visible: text !== ""
            text: button.compact ? "" : model.text
            size: 11.5
            weight: Font.DemiBold
            color: button.tint
        }
    }

    background: Rectangle {
        radius: height / 2
        color: DS.alpha(button.tint, model.confirming ? 0.2 : button.hovered && model.actionable ? 0.16 : 0.1)
        border.width: 1
        border.color: DS.alpha(button.tint, model.confirming ? 0.55 : 0.22)

        Behavior on color {
            ColorAnimation {
                duration: 120
            }
        }

        // Made while the control has the keyboard's focus: a list holds many of them, and one at most has it.
        DSLoader {
            anchors.fill: parent
            active: button.visualFocus
            sourceComponent: Item {
                DSFocusRing {
                    radius: height / 2
                }
            }
        }
    }

    IGTip {
        text: button.compact ? model.compactTip : model.tip
    }
}
