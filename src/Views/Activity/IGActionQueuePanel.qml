pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Activity

// The follow and unfollow queue: its state, the day's limit, what waits and what failed, with pause and resume.
Item {
    id: panel

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 36

    IGActionQueuePanelModel {
        id: queue
    }
    LangWhenShown {
        id: lang
    }

    ColumnLayout {
        id: column
        x: 18
        y: 18
        width: parent.width - 36
        spacing: 14

        IGPanelHeader {
            icon: "person.2.slash.fill"
            color: DSTheme.lost
            title: lang.t("Action queue", "Fila de ações")
            subtitle: queue.subtitle
        }
        RowLayout {
            visible: queue.halted !== ""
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
                text: queue.halted
                textStyle: DS.Caption
                color: DSTheme.amber
                wrapMode: Text.Wrap
            }
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            DSText {
                text: queue.todayLine
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
            }
            DSProgress {
                Layout.fillWidth: true
                value: queue.todayProgress
                tint: DSTheme.lost
                accessibleName: queue.todayLine
            }
        }
        ColumnLayout {
            visible: queue.queued.length > 0
            spacing: 4
            Layout.fillWidth: true
            IGSectionTitle {
                text: lang.t("Queued", "Na fila")
            }
            Repeater {
                model: queue.queued
                RowLayout {
                    id: queuedAction

                    required property panelRow modelData

                    Layout.fillWidth: true
                    IGMiniRow {
                        Layout.fillWidth: true
                        username: queuedAction.modelData.username
                        detail: queuedAction.modelData.detail
                        detailColor: queuedAction.modelData.tone === "gained" ? DSTheme.gained : DSTheme.lost
                        onSelected: name => IGPeek.shown = name
                    }
                    DSLinkButton {
                        visible: !queuedAction.modelData.running
                        text: lang.t("Remove", "Remover")
                        size: DS.caption
                        onClicked: queue.remove(queuedAction.modelData.username)
                    }
                }
            }
        }
        ColumnLayout {
            visible: queue.failures.length > 0
            spacing: 4
            Layout.fillWidth: true
            IGSectionTitle {
                text: lang.t("Failed", "Falharam")
            }
            Repeater {
                model: queue.failures
                RowLayout {
                    id: failure

                    required property panelRow modelData

                    Layout.fillWidth: true
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        IGMiniRow {
                            Layout.fillWidth: true
                            username: failure.modelData.username
                            onSelected: name => IGPeek.shown = name
                        }
                        DSText {
                            Layout.fillWidth: true
                            Layout.leftMargin: 42
                            text: failure.modelData.detail
                            textStyle: DS.Caption2
                            color: DSTheme.lost
                            wrapMode: Text.Wrap
                        }
                    }
                    DSLinkButton {
                        text: lang.t("Retry", "Tentar de novo")
                        size: DS.caption
                        onClicked: queue.retry(failure.modelData.username)
                    }
                    DSLinkButton {
                        text: lang.t("Dismiss", "Descartar")
                        size: DS.caption
                        tint: DSTheme.secondaryLabel
                        onClicked: queue.dismiss(failure.modelData.username)
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            DSSecondaryButton {
                text: queue.isPaused ? lang.t("Resume", "Retomar") : lang.t("Pause", "Pausar")
                symbol: queue.isPaused ? "play.fill" : "pause.fill"
                onClicked: queue.togglePause()
            }
            Item {
                Layout.fillWidth: true
            }
            DSText {
                text: lang.t("One at a time, with pauses", "Uma por vez, com pausas")
                textStyle: DS.Caption2
                color: DSTheme.tertiaryLabel
            }
        }
    }
}
