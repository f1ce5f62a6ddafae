import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation
import Quenlith.QuickLook
import Quenlith.Main

// One figure of the account: its icon, the change since the point before, the value, its name and its history. A
// click opens its list; under the pointer the tile lifts, grows a little and its glow brightens; a deep press peeks
// at the accounts behind the figure.
T.AbstractButton {
    id: tile

    required property metricFigure metric
    // The detail column, which knows the accounts of the figure; without it there is no peek.
    property PellarineModel detail: null
    readonly property bool peekable: detail !== null && acts
    readonly property color tint: DSTheme.color(metric.tint)
    // Whether a click leads anywhere: every figure of the overview opens its list.
    readonly property bool acts: metric.tab >= 0
    readonly property bool lit: hover.lit
    property bool peeking: false

    objectName: "metric-" + metric.tab
    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    Accessible.name: metric.accessibleName
    onClicked: {
        // The click that ends a deep press is not one.
        if (IGForce.consumeTap())
            return;
        if (acts)
            AppModel.go(metric.tab);
    }

    scale: peeking ? 0.97 : lit && acts ? 1.015 : 1
    Behavior on scale {
        DSSpring {
            response: 0.18
            damping: 0.85
        }
    }

    IGHoverRow {
        id: hover
    }
    IGForceTouch {
        enabled: tile.peekable
        onFired: {
            peek.usernames = tile.detail.usernamesOf(tile.metric.tab);
            tile.peeking = true;
        }
    }
    IGTip {
        text: tile.peekable ? tile.detail.metricTip : ""
    }
    DSPopover {
        objectName: "metricPeek"
        y: tile.height + 6
        padding: 0
        visible: tile.peeking
        onClosed: tile.peeking = false

        IGListPeek {
            id: peek

            title: tile.metric.title
            icon: tile.metric.icon
            color: tile.tint
            limit: 12
            canSeeAll: tile.acts
            onSelected: username => {
                tile.peeking = false;
                tile.detail.openPerson(username);
            }
            onSeeAll: {
                tile.peeking = false;
                AppModel.go(tile.metric.tab);
            }
        }
    }

    background: Item {
        DSElevation {
            anchors.fill: parent
            radius: 20
            lifted: tile.lit && tile.acts
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: DSTheme.card
        }
        // The glow in the top trailing corner: a disc of 140 points whose centre sits 30 points in from the edge and
        // 20 down, blurred by 40 points. It fills the card's own shape, so the rounded corner clips it.
        Shape {
            id: glow

            readonly property real r: 20
            property real strength: tile.lit ? 0.22 : 0.12
            anchors.fill: parent
            Behavior on strength {
                NumberAnimation {
                    duration: 180
                }
            }

            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: glow.width - 30
                    centerY: 20
                    centerRadius: 110
                    focalX: glow.width - 30
                    focalY: 20
                    GradientStop {
                        position: 0
                        color: DS.alpha(tile.tint, glow.strength)
                    }
                    GradientStop {
                        position: 0.4
                        color: DS.alpha(tile.tint, glow.strength * 0.8)
                    }
                    GradientStop {
                        position: 1
                        color: DS.alpha(tile.tint, 0)
                    }
                }
                startX: glow.r
                startY: 0
                PathLine { x: glow.width - glow.r; y: 0 }
                PathArc { x: glow.width; y: glow.r; radiusX: glow.r; radiusY: glow.r }
                PathLine { x: glow.width; y: glow.height - glow.r }
                PathArc { x: glow.width - glow.r; y: glow.height; radiusX: glow.r; radiusY: glow.r }
                PathLine { x: glow.r; y: glow.height }
                PathArc { x: 0; y: glow.height - glow.r; radiusX: glow.r; radiusY: glow.r }
                PathLine { x: 0; y: glow.r }
                PathArc { x: glow.r; y: 0; radiusX: glow.r; radiusY: glow.r }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "transparent"
            border.width: 1
            border.color: tile.lit && tile.acts ? DS.alpha(tile.tint, 0.35) : DSTheme.hairline
        }
        DSFocusRing {
            visible: tile.visualFocus
            radius: 22
        }
    }

    contentItem: ColumnLayout {
        id: column

        spacing: 8

        RowLayout {
            DSIconTile {
                icon: tile.metric.icon
                color: tile.tint
                size: 30
                filled: tile.lit
            }
            Item {
                Layout.fillWidth: true
            }
            IGDeltaPill {
                visible: tile.metric.isAvailable && tile.metric.hasDelta
                delta: tile.metric.deltaValue
                positiveIsGood: tile.metric.positiveIsGood
            }
        }
        DSText {
            topPadding: 2
            text: tile.metric.value
            size: 30
            weight: Font.Bold
        }
        DSText {
            Layout.fillWidth: true
            text: tile.metric.title
            textStyle: DS.Callout
            weight: Font.Medium
            color: DSTheme.secondaryLabel
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IGSparkline {
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            values: tile.metric.series
            color: tile.tint
        }
    }
}
