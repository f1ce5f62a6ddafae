pragma ComponentBehavior: Bound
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
            text: root.model.clientButton
            choices: root.model.clientChoices
            onChosen: index => root.model.client = index
        }
        IGMCPFilter {
            text: root.model.toolButton
            choices: root.model.toolChoices
            onChosen: index => root.model.tool = index
        }
        IGMCPFilter {
            text: root.model.statusButton
            choices: root.model.statusChoices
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
                    required property mcpActivityRow row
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
                                text: entry.row.client
                            }
                            DSText {
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                                text: entry.row.at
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
                                text: entry.row.what
                            }
                            DSText {
                                Layout.fillWidth: true
                                visible: entry.row.target !== ""
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                                wrapMode: Text.Wrap
                                text: entry.row.target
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
                                text: entry.row.outcome
                            }
                            DSText {
                                Layout.fillWidth: true
                                visible: entry.row.result !== ""
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                                wrapMode: Text.Wrap
                                text: entry.row.result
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
