pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.MCP
import Quenlith.Navigation
import Quenlith.StatusBar
import Quenlith.Activity

// Everything that runs in the background while the app is open: the engines' panels in a grid, or the journal of
// the assistants' endpoint. `sync` opens the import sheet on the download.
ColumnLayout {
    id: page

    signal sync

    property bool showMCP: false
    /// The grid takes as many columns of at least 390 points as fit.
    readonly property int columns: Math.max(1, Math.floor((width + 16) / (390 + 16)))
    readonly property real cellWidth: (width - (columns - 1) * 16) / columns

    spacing: 16

    IGActivityPageModel {
        id: model
    }
    // The page and its panels are kept made while another page shows: they take a switch of language as they show.
    LangWhenShown {
        id: lang
    }

    DSSegmentedPicker {
        objectName: "activitySwitch"
        Layout.preferredWidth: Math.min(280, implicitWidth)
        Layout.maximumWidth: 280
        accessibleName: lang.t("Activity", "Atividade")
        options: [lang.t("Background", "Segundo plano"), "MCP"]
        currentIndex: page.showMCP ? 1 : 0
        onActivated: index => page.showMCP = index === 1
    }

    // Made only while it shows: the journal keeps hundreds of entries, each a row of its own, which a hidden view
    // would hold and redraw on every call the endpoint takes.
    DSLoader {
        active: page.showMCP
        visible: active
        Layout.fillWidth: true
        sourceComponent: IGMCPActivityView {}
    }

    RowLayout {
        visible: !page.showMCP
        Layout.fillWidth: true
        DSText {
            Layout.fillWidth: true
            text: lang.t("Track what's running while the app is open.",
                         "Acompanhe o que está rodando enquanto o app está aberto.")
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            elide: Text.ElideRight
        }
        DSSecondaryButton {
            objectName: "configureSchedule"
            text: lang.t("Configure schedule", "Configurar agenda")
            symbol: "calendar.badge.clock"
            onClicked: page.openSettings("agenda")
        }
        DSSecondaryButton {
            objectName: "adjustLimits"
            text: lang.t("Adjust limits", "Ajustar limites")
            symbol: "slider.horizontal.3"
            onClicked: page.openSettings("background")
        }
    }

    Grid {
        objectName: "panelGrid"
        visible: !page.showMCP
        Layout.fillWidth: true
        columns: page.columns
        columnSpacing: 16
        rowSpacing: 16
        verticalItemAlignment: Grid.AlignTop

        Card {
            // This panel brings no margin of its own.
            bottomPadding: 16
            IGSyncPanel {
                x: 16
                y: 16
                width: parent.width - 32
                onOpenImport: page.sync()
            }
        }
        Card {
            IGWatchPanel {
                width: parent.width
                onSync: page.sync()
            }
        }
        Card {
            IGActionQueuePanel {
                width: parent.width
            }
        }
        Card {
            IGBlocksPanel {
                width: parent.width
            }
        }
        Card {
            IGCountsPanel {
                width: parent.width
            }
        }
        Card {
            IGPhotosPanel {
                width: parent.width
            }
        }
    }

    function openSettings(section) {
        if (model.chooseSettingsSection(section))
            AppModel.go(model.settingsTab)
    }

    // One panel in the grid's card: the card fills its cell, and the panel the card.
    component Card: Item {
        id: card

        default property alias content: holder.data
        property real bottomPadding: 0

        width: page.cellWidth
        height: holder.childrenRect.y + holder.childrenRect.height + bottomPadding

        DSElevation {
            anchors.fill: parent
            radius: 20
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: DSTheme.card
            border.width: 1
            border.color: DSTheme.hairline
        }
        Item {
            id: holder
            anchors.fill: parent
            clip: true
        }
    }
}
