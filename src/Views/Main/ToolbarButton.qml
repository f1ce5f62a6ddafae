import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quenlith.Design
import Quenlith.Kit

// A quiet toolbar control: a symbol and an optional text, with a tooltip. A compact button shows its symbol alone,
// when it has one. A busy one turns a small arc before its text.
T.Button {
    id: button

    property string symbol
    property string tip
    property color ink: DSTheme.secondaryLabel
    property bool compact: false
    property bool busy: false
    readonly property bool showsText: text !== "" && (!compact || symbol === "")
    /// What the button opens, made when it first opens: the window starts with every button and rarely opens these.
    property Component menu: null
    /// The width with the text shown, whether or not it is.
    readonly property real fullWidth: leftPadding + rightPadding + (symbol !== "" ? Math.round(DS.callout) : 0) + (symbol !== "" && text !== "" ? 5 : 0)
                                      + (text !== "" ? Math.ceil(metrics.advanceWidth) : 0)

    leftPadding: busy ? 8 + 14 + 6 : 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 30
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: text !== "" ? text : tip
    opacity: enabled ? 1 : 0.45

    IGTip {
        text: button.tip
    }

    TextMetrics {
        id: metrics
        text: button.text
        font.family: DS.fontFamily
        font.pixelSize: Math.round(DS.callout)
        font.weight: Font.DemiBold
    }

    function openMenu() {
        // A child of the button, as a menu written inside it would be.
        if (!button.made)
            button.made = button.menu.createObject(button) as T.Popup;
        button.made.open();
    }
    property T.Popup made: null

    // Return presses the button that Tab has reached, as Space does.
    Keys.onReturnPressed: event => {
        if (button.visualFocus)
            button.clicked();
        else
            event.accepted = false;
    }
    Keys.onEnterPressed: event => {
        if (button.visualFocus)
            button.clicked();
        else
            event.accepted = false;
    }

    contentItem: DSButtonLabel {
        objectName: "label"
        text: button.showsText ? button.text : ""
        symbol: button.symbol
        size: DS.callout
        color: button.ink
    }
    // Made only while busy, in the room that the padding keeps for it before the label.
    DSLoader {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        active: button.busy
        sourceComponent: DSSpinner {
            objectName: "arc"
        }
    }
    background: Rectangle {
        radius: 7
        color: button.down ? DSTheme.stroke : button.hovered ? DSTheme.hover : "transparent"

        DSFocusRing {
            visible: button.visualFocus
            radius: 7
        }
    }
}
