import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Activity

// The reader of the listed accounts' follower counts: watched, paused and resumed, with its due weeks, biggest
// changes and recent reads.
Item {
    id: panel

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 32

    IGCountsPanelModel {
        id: counts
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
            icon: "person.3.sequence.fill"
            color: DSTheme.violet
            title: lang.t("Account followers", "Seguidores das contas")
            subtitle: counts.subtitle
        }
        RowLayout {
            Layout.fillWidth: true
            IGStat {
                value: counts.fresh
                label: lang.t("up to date", "em dia")
                color: DSTheme.gained
            }
            IGStat {
                value: counts.never
                label: lang.t("never read", "nunca lidas")
            }
            IGStat {
                value: counts.readNow
                label: lang.t("read now", "lidas agora")
            }
        }
        DSProgress {
            Layout.fillWidth: true
            value: counts.progress
            tint: DSTheme.violet
            accessibleName: lang.t("up to date", "em dia")
        }
        ColumnLayout {
            visible: counts.dueWeeks.length > 0
            spacing: 8
            Layout.fillWidth: true
            IGSectionTitle {
                text: lang.t("Refreshes in coming weeks", "Renovações nas próximas semanas")
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 70
                spacing: 8
                Repeater {
                    model: counts.dueWeeks
                    ColumnLayout {
                        id: week

                        required property dueWeek modelData

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        spacing: 2
                        Item {
                            Layout.fillHeight: true
                        }
                        DSText {
                            Layout.alignment: Qt.AlignHCenter
                            text: week.modelData.figure
                            textStyle: DS.Caption2
                            color: DSTheme.secondaryLabel
                        }
                        DSFill {
                            Layout.fillWidth: true
                            Layout.preferredHeight: Math.max(2, 34 * week.modelData.share)
                            radius: 4
                            colors: [Qt.lighter(DSTheme.violet, 1.25), DSTheme.violet]
                        }
                        DSText {
                            Layout.alignment: Qt.AlignHCenter
                            text: week.modelData.label
                            textStyle: DS.Caption2
                            color: DSTheme.secondaryLabel
                        }
                    }
                }
            }
        }
        ColumnLayout {
            visible: counts.topGrowers.length > 0
            spacing: 4
            Layout.fillWidth: true
            IGSectionTitle {
                text: lang.t("Biggest changes since last read", "Quem mais cresceu desde a leitura anterior")
            }
            Repeater {
                model: counts.topGrowers
                IGMiniRow {
                    required property panelRow modelData
                    Layout.fillWidth: true
                    username: modelData.username
                    detail: modelData.detail
                    detailColor: modelData.tone === "lost" ? DSTheme.lost : DSTheme.gained
                    onSelected: name => IGPeek.shown = name
                }
            }
        }
        ColumnLayout {
            visible: counts.recentReads.length > 0
            spacing: 4
            Layout.fillWidth: true
            IGSectionTitle {
                text: lang.t("Recent reads", "Últimas leituras")
            }
            Repeater {
                model: counts.recentReads
                IGMiniRow {
                    required property panelRow modelData
                    Layout.fillWidth: true
                    username: modelData.username
                    detail: modelData.detail
                    detailColor: modelData.tone === "lost" ? DSTheme.lost
                               : modelData.tone === "gained" ? DSTheme.gained : DSTheme.secondaryLabel
                    onSelected: name => IGPeek.shown = name
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            DSSecondaryButton {
                text: counts.isPaused ? lang.t("Resume", "Retomar") : lang.t("Pause", "Pausar")
                symbol: counts.isPaused ? "play.fill" : "pause.fill"
                onClicked: counts.togglePause()
            }
            Item {
                Layout.fillWidth: true
            }
            DSText {
                text: lang.t("1 account every 20–40 s · no login", "1 conta a cada 20–40 s · sem login")
                textStyle: DS.Caption2
                color: DSTheme.tertiaryLabel
            }
        }
    }
}
