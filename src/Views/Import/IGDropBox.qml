import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Templates as T
import Quenlith.Design
import Quenlith.Import

// A box with a dashed outline that is also a button: where export files are dropped, or clicked to choose them.
T.Button {
    id: box

    property string title
    property string subtitle
    property string detail
    property string symbol: "tray.and.arrow.down.fill"
    property real symbolSize: 34
    property real radius: 18
    property real insetY: 30
    property real lineWidth: 2
    property list<real> dashes: [4.5, 3]
    property color lineColor: DSTheme.pink
    property color fill: DS.alpha(DSTheme.pink, 0.05)
    property bool gradientSymbol: true

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: title
    implicitWidth: 240
    implicitHeight: column.implicitHeight + 2 * insetY
    opacity: enabled ? 1 : 0.45

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: box.radius
            color: box.fill
        }
        Shape {
            id: outline

            readonly property real inset: box.lineWidth / 2
            readonly property real r: Math.min(box.radius, width / 2, height / 2)

            anchors.fill: parent
            antialiasing: true
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: box.lineColor
                strokeWidth: box.lineWidth
                fillColor: "transparent"
                strokeStyle: ShapePath.DashLine
                dashPattern: box.dashes
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                startX: outline.inset + outline.r
                startY: outline.inset

                PathLine {
                    x: outline.width - outline.inset - outline.r
                    y: outline.inset
                }
                PathArc {
                    x: outline.width - outline.inset
                    y: outline.inset + outline.r
                    radiusX: outline.r
                    radiusY: outline.r
                }
                PathLine {
                    x: outline.width - outline.inset
                    y: outline.height - outline.inset - outline.r
                }
                PathArc {
                    x: outline.width - outline.inset - outline.r
                    y: outline.height - outline.inset
                    radiusX: outline.r
                    radiusY: outline.r
                }
                PathLine {
                    x: outline.inset + outline.r
                    y: outline.height - outline.inset
                }
                PathArc {
                    x: outline.inset
                    y: outline.height - outline.inset - outline.r
                    radiusX: outline.r
                    radiusY: outline.r
                }
                PathLine {
                    x: outline.inset
                    y: outline.inset + outline.r
                }
                PathArc {
                    x: outline.inset + outline.r
                    y: outline.inset
                    radiusX: outline.r
                    radiusY: outline.r
                }
            }
        }
        DSFocusRing {
            visible: box.visualFocus
            radius: box.radius
        }
    }

    contentItem: Item {
        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 8

            DSIcon {
                Layout.alignment: Qt.AlignHCenter
                name: box.symbol
                size: box.symbolSize
                color: DSTheme.pink
                gradient: box.gradientSymbol ? DSTheme.gradient : []
            }
            DSText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: box.title
                textStyle: DS.Headline
            }
            DSText {
                Layout.fillWidth: true
                visible: text !== ""
                text: box.subtitle
                textStyle: DS.Callout
                color: DSTheme.secondaryLabel
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            DSText {
                Layout.alignment: Qt.AlignHCenter
                visible: text !== ""
                text: box.detail
                textStyle: DS.Caption
                weight: Font.Bold
                color: DSTheme.pink
            }
        }
    }
}
