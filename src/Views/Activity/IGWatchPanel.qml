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

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        IGPanelHeader {
            icon: "dot.radiowaves.left.and.right"
            color: DSTheme.pink
            title: Lang.t("Your numbers", "Seus números")
            subtitle: watch.subtitle
        }
        RowLayout {
            Layout.fillWidth: true
            IGStat {
                value: watch.followersNow
                label: Lang.t("followers now", "seguidores agora")
            }
            IGStat {
                value: watch.followersDelta
                label: Lang.t("since sync", "desde o sync")
                color: watch.followersTone === "gained" ? DSTheme.gained
                     : watch.followersTone === "lost" ? DSTheme.lost : DSTheme.label
            }
            IGStat {
                value: watch.followingDelta
                label: Lang.t("following since sync", "seguindo desde o sync")
            }
        }
        DSText {
            visible: watch.points.length < 2
            Layout.fillWidth: true
            text: Lang.t("The chart appears after a few checks (roughly every 45 min).",
                         "O gráfico aparece depois de algumas verificações (a cada ~45 min).")
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
        }
        IGSectionTitle {
            visible: watch.points.length >= 2
            text: Lang.t("Followers on each check", "Seguidores a cada verificação")
        }
        Canvas {
            id: chart
            visible: watch.points.length >= 2
            Layout.fillWidth: true
            Layout.preferredHeight: 110
            Accessible.role: Accessible.Chart
            Accessible.name: Lang.t("Followers", "Seguidores")

            readonly property var points: watch.points
            readonly property real ruleValue: watch.baselineFollowers
            readonly property color line: DSTheme.pink
            readonly property color rule: DSTheme.secondaryLabel
            onPointsChanged: requestPaint()
            onRuleValueChanged: requestPaint()
            onWidthChanged: requestPaint()

            function place() {
                const values = points.map(point => point.value)
                if (ruleValue >= 0)
                    values.push(ruleValue)
                let low = Math.min(...values)
                let high = Math.max(...values)
                if (high === low) {
                    low -= 1
                    high += 1
                }
                const first = points[0].time
                const span = Math.max(1, points[points.length - 1].time - first)
                const top = 14
                const bottom = height - 16
                return {
                    x: time => (time - first) / span * width,
                    y: value => bottom - (value - low) / (high - low) * (bottom - top),
                    bottom: bottom
                }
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
                if (points.length < 2)
                    return
                const scale = place()
                const xy = points.map(point => ({ x: scale.x(point.time), y: scale.y(point.value) }))
                ctx.beginPath()
                trace(ctx, xy)
                ctx.lineTo(xy[xy.length - 1].x, scale.bottom)
                ctx.lineTo(xy[0].x, scale.bottom)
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
                if (ruleValue >= 0) {
                    const y = scale.y(ruleValue)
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
                visible: chart.ruleValue >= 0
                x: 0
                y: chart.points.length >= 2 ? chart.place().y(chart.ruleValue) - height - 1 : 0
                text: Lang.t("after sync", "após o sync")
                textStyle: DS.Caption2
                color: DSTheme.secondaryLabel
            }
            Repeater {
                model: chart.points.length >= 2 ? watch.timeMarks : []
                DSText {
                    required property var modelData
                    x: Math.max(0, Math.min(chart.width - width, modelData.at * chart.width - width / 2))
                    y: chart.height - height
                    text: modelData.label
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
                text: Lang.t("Your @", "Seu @")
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
                text: Lang.t("Change", "Alterar")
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
                placeholderText: Lang.t("username", "usuario")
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
                text: Lang.t("Check now", "Verificar agora")
                symbol: "arrow.clockwise"
                enabled: !watch.checking
                onClicked: watch.checkNow()
            }
            Item {
                Layout.fillWidth: true
            }
            DSPrimaryButton {
                text: Lang.t("Sync", "Sincronizar")
                symbol: "arrow.triangle.2.circlepath"
                tint: DSTheme.pink
                enabled: !watch.syncing
                onClicked: panel.sync()
            }
        }
    }
}
