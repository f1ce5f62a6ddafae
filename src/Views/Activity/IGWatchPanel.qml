pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Activity

// The account's own counts between syncs, with their chart and baseline; checked on demand, and the own handle set.
Item {
    id: panel

    signal sync

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 32

    IGWatchPanelModel {
        id: watch
    }
    LangWhenShown {
        id: lang
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        IGPanelHeader {
            icon: "dot.radiowaves.left.and.right"
            color: DSTheme.pink
            title: lang.t("Your numbers", "Seus números")
            subtitle: watch.subtitle
        }
        RowLayout {
            Layout.fillWidth: true
            IGStat {
                value: watch.followersNow
                label: lang.t("followers now", "seguidores agora")
            }
            IGStat {
                value: watch.followersDelta
                label: lang.t("since sync", "desde o sync")
                color: watch.followersTone === "gained" ? DSTheme.gained
                     : watch.followersTone === "lost" ? DSTheme.lost : DSTheme.label
            }
            IGStat {
                value: watch.followingDelta
                label: lang.t("following since sync", "seguindo desde o sync")
            }
        }
        DSText {
            visible: !watch.hasCurve
            Layout.fillWidth: true
            text: lang.t("The chart appears after a few checks (roughly every 45 min).",
                         "O gráfico aparece depois de algumas verificações (a cada ~45 min).")
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
        }
        IGSectionTitle {
            visible: watch.hasCurve
            text: lang.t("Followers on each check", "Seguidores a cada verificação")
        }
        Canvas {
            id: chart
            visible: watch.hasCurve
            Layout.fillWidth: true
            Layout.preferredHeight: 110
            Accessible.role: Accessible.Chart
            Accessible.name: lang.t("Followers", "Seguidores")

            readonly property list<chartPoint> curve: watch.curve
            readonly property real ruleY: watch.ruleY
            readonly property color line: DSTheme.pink
            readonly property color rule: DSTheme.secondaryLabel
            // The plot between room for the rule's caption above and for the time marks below.
            readonly property real plotTop: 14
            readonly property real plotBottom: height - 16
            onCurveChanged: requestPaint()
            onRuleYChanged: requestPaint()
            onWidthChanged: requestPaint()

            function yOf(fraction: real): real {
                return plotTop + fraction * (plotBottom - plotTop)
            }
            // A monotone curve through the points, so it never overshoots a count.
            function trace(ctx, xy) {
                ctx.moveTo(xy[0].x, xy[0].y)
                for (let i = 1; i < xy.length; ++i) {
                    const a = xy[i - 1]
                    const b = xy[i]
                    const middle = (a.x + b.x) / 2
                    ctx.bezierCurveTo(middle, a.y, middle, b.y, b.x, b.y)
                }
            }
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                if (curve.length < 2)
                    return
                const xy = []
                for (let i = 0; i < curve.length; ++i)
                    xy.push({ x: curve[i].x * width, y: yOf(curve[i].y) })
                ctx.beginPath()
                trace(ctx, xy)
                ctx.lineTo(xy[xy.length - 1].x, plotBottom)
                ctx.lineTo(xy[0].x, plotBottom)
                ctx.closePath()
                ctx.fillStyle = Qt.rgba(line.r, line.g, line.b, 0.08)
                ctx.fill()
                ctx.beginPath()
                trace(ctx, xy)
                const gradient = ctx.createLinearGradient(0, 0, width, 0)
                gradient.addColorStop(0, DSTheme.gradient[0])
                gradient.addColorStop(1, DSTheme.gradient[DSTheme.gradient.length - 1])
                ctx.strokeStyle = gradient
                ctx.lineWidth = 2
                ctx.stroke()
                if (ruleY >= 0) {
                    const y = yOf(ruleY)
                    ctx.beginPath()
                    ctx.setLineDash([4, 3])
                    ctx.moveTo(0, y)
                    ctx.lineTo(width, y)
                    ctx.strokeStyle = rule
                    ctx.lineWidth = 1
                    ctx.stroke()
                    ctx.setLineDash([])
                }
            }

            DSText {
                visible: chart.ruleY >= 0
                x: 0
                y: chart.yOf(chart.ruleY) - height - 1
                text: lang.t("after sync", "após o sync")
                textStyle: DS.Caption2
                color: DSTheme.secondaryLabel
            }
            Repeater {
                model: watch.timeMarks
                DSText {
                    id: mark
                    required property timeMark modelData
                    x: Math.max(0, Math.min(chart.width - width, modelData.at * chart.width - width / 2))
                    y: chart.height - height
                    text: mark.modelData.label
                    textStyle: DS.Caption2
                    color: DSTheme.secondaryLabel
                }
            }
        }
        DSText {
            visible: watch.baselineNote !== ""
            Layout.fillWidth: true
            text: watch.baselineNote
            textStyle: DS.Caption2
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
        }
        RowLayout {
            visible: watch.problem !== ""
            spacing: 6
            Layout.fillWidth: true
            DSIcon {
                Layout.alignment: Qt.AlignTop
                name: "exclamationmark.triangle.fill"
                size: DS.caption
                color: DSTheme.amber
            }
            DSText {
                Layout.fillWidth: true
                text: watch.problem
                textStyle: DS.Caption
                color: DSTheme.amber
                wrapMode: Text.Wrap
            }
        }
        RowLayout {
            id: handleRow
            property bool editing: false
            function commit() {
                watch.setHandle(draft.text)
                editing = false
            }
            spacing: 6
            Layout.fillWidth: true
            DSText {
                text: lang.t("Your @", "Seu @")
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
            }
            DSText {
                visible: !handleRow.editing
                text: watch.handle
                textStyle: DS.Caption
                weight: Font.Medium
            }
            DSLinkButton {
                visible: !handleRow.editing
                text: lang.t("Change", "Alterar")
                size: DS.caption
                onClicked: {
                    draft.text = watch.ownUsername
                    handleRow.editing = true
                    draft.forceActiveFocus()
                }
            }
            DSTextField {
                id: draft
                visible: handleRow.editing
                Layout.fillWidth: true
                placeholderText: lang.t("username", "usuario")
                onAccepted: handleRow.commit()
            }
            DSSecondaryButton {
                visible: handleRow.editing
                text: "OK"
                onClicked: handleRow.commit()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            DSSecondaryButton {
                text: lang.t("Check now", "Verificar agora")
                symbol: "arrow.clockwise"
                enabled: !watch.checking
                onClicked: watch.checkNow()
            }
            Item {
                Layout.fillWidth: true
            }
            DSPrimaryButton {
                text: lang.t("Sync", "Sincronizar")
                symbol: "arrow.triangle.2.circlepath"
                tint: DSTheme.pink
                enabled: !watch.syncing
                onClicked: panel.sync()
            }
        }
    }
}
