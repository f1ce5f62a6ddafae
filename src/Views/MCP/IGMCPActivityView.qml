import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.MCP

// The journal of the assistants' calls, newest first, with a filter by client, tool and status.
ColumnLayout {
    id: root

    readonly property IGMCPActivityModel model: IGMCPActivityModel {}

    spacing: 12

    RowLayout {
        Layout.fillWidth: true

        IGMCPFilter {
            label: Lang.t("Client", "Cliente")
            choices: root.model.clientChoices
            current: root.model.client
            onChosen: index => root.model.client = index
        }
        IGMCPFilter {
            label: Lang.t("Action", "Ação")
            choices: root.model.toolChoices
            current: root.model.tool
            onChosen: index => root.model.tool = index
        }
        IGMCPFilter {
            label: "Status"
            choices: root.model.statusChoices
            current: root.model.status
            onChosen: index => root.model.status = index
        }
        Item {
            Layout.fillWidth: true
        }
    }

    ColumnLayout {
        objectName: "empty"
        visible: root.model.isEmpty
        Layout.fillWidth: true
        Layout.topMargin: DS.spacingXL
        spacing: DS.spacingS

        DSIconTile {
            Layout.alignment: Qt.AlignHCenter
            icon: "list.bullet.rectangle"
        }
        DSText {
            Layout.alignment: Qt.AlignHCenter
            textStyle: DS.Headline
            text: Lang.t("No MCP activity", "Sem atividade MCP")
        }
        DSText {
            Layout.alignment: Qt.AlignHCenter
            color: DSTheme.secondaryLabel
            text: Lang.t("Client requests appear here.", "As solicitações dos clientes aparecem aqui.")
        }
    }

    Rectangle {
        visible: !root.model.isEmpty
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        radius: 16
        color: DSTheme.card
        border.width: 1
        border.color: DSTheme.hairline

        Column {
            id: rows

            width: parent.width

            Repeater {
                model: root.model.rows

                Column {
                    id: entry
                    required property var row
                    required property int index

                    width: rows.width

                    RowLayout {
                        width: parent.width
                        spacing: 16

                        ColumnLayout {
                            Layout.preferredWidth: 150
                            Layout.margins: 12
                            Layout.alignment: Qt.AlignTop
                            spacing: 3
                            DSText {
                                textStyle: DS.Callout
                                font.weight: Font.DemiBold
                                text: row.client
                            }
                            DSText {
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                                text: row.at
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.margins: 12
                            Layout.alignment: Qt.AlignTop
                            spacing: 3
                            DSText {
                                Layout.fillWidth: true
                                textStyle: DS.Callout
                                wrapMode: Text.Wrap
                                text: row.what
                            }
                            DSText {
                                Layout.fillWidth: true
                                visible: row.target !== ""
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                                wrapMode: Text.Wrap
                                text: row.target
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.margins: 12
                            Layout.alignment: Qt.AlignTop
                            spacing: 3
                            DSText {
                                Layout.fillWidth: true
                                textStyle: DS.Callout
                                font.weight: Font.Medium
                                wrapMode: Text.Wrap
                                text: row.outcome
                            }
                            DSText {
                                Layout.fillWidth: true
                                visible: row.result !== ""
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                                wrapMode: Text.Wrap
                                text: row.result
                            }
                        }
                    }
                    // Between entries: the last ends on the card's rounded edge.
                    Rectangle {
                        visible: entry.index < root.model.rows.count - 1
                        width: parent.width
                        height: 1
                        color: DSTheme.separator
                    }
                }
            }
        }
    }
}
