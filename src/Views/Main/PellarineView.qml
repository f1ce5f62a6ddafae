pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Activity
import Quenlith.Base
import Quenlith.Design
import Quenlith.Main
import Quenlith.Navigation
import Quenlith.Settings
import Quenlith.StatusBar
import Quenlith.Tracked

// The detail column: the toolbar, then the settings, the first run or the dashboard, under a drop target for exports.
Rectangle {
    id: root

    readonly property alias windowTitle: pellarine.windowTitle

    color: DSTheme.canvas

    PellarineModel {
        id: pellarine
        app: AppModel
        onSearchFocusRequested: search.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The settings page has a bar of its own, its sections, and nothing to put in this one.
        Item {
            visible: !pellarine.isSettings
            Layout.fillWidth: true
            implicitHeight: 52

            DSText {
                id: subtitle
                objectName: "subtitle"
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.right: toolbar.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: pellarine.subtitle
                textStyle: DS.Callout
                color: DSTheme.secondaryLabel
                elide: Text.ElideRight
            }
            IGToolbar {
                id: toolbar
                pellarine: pellarine
                // The buttons give up their labels before the subtitle gives up its words.
                compact: 24 + subtitle.implicitWidth + 16 + fullWidth + 10 + search.width + 16 > parent.width
                anchors.right: search.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
            }
            IGSearchField {
                id: search
                objectName: "searchField"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                text: pellarine.search
                onTextEdited: pellarine.search = text
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: DSTheme.separator
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            DSLoader {
                anchors.fill: parent
                active: sourceComponent !== null
                sourceComponent: pellarine.isSettings ? settingsPage : pellarine.isTracked ? trackedPage
                                                                      : pellarine.showsFirstRun ? firstRun : null
            }
            // Made once and kept while another page shows: it holds every list page, and leaving it for the
            // settings or the tracked accounts and coming back would take it apart and make it all again. It comes
            // back at its top, as a list made anew would. While a long history is read it is made unseen, over the
            // frames after the first, so that the first page shows its figures as soon as they are known; a history
            // found empty lets it go for the first run.
            DSLoader {
                id: dashboardPages

                readonly property bool shows: !pellarine.isSettings && !pellarine.isTracked && !pellarine.showsFirstRun
                                              && !pellarine.awaitsHistory
                property bool made: false

                anchors.fill: parent
                active: shows || made || pellarine.awaitsHistory
                asynchronous: !shows
                visible: shows
                onShowsChanged: {
                    const list = dashboardPages.item as DashboardView;
                    if (list) {
                        list.positionViewAtBeginning();
                        list.contentY = list.originY - list.topMargin;
                    }
                    made = made || shows;
                }
                Component.onCompleted: made = shows
                sourceComponent: dashboard
            }
        }
        // Made only while it shows: a hidden layout whose repeated segments come and go (as they do during a sync
        // behind the first-run view) keeps hold of the deleted ones and crashes at its next arrangement.
        DSLoader {
            Layout.fillWidth: true
            active: !pellarine.isSettings && !pellarine.showsFirstRun && !pellarine.awaitsHistory
            visible: active
            sourceComponent: IGStatusBar {
                panels: enginePanels.byKey
                onOpenImport: AppModel.openDownload()
            }
        }
    }

    IGEnginePanels {
        id: enginePanels
        onSync: AppModel.openDownload()
    }

    Component {
        id: settingsPage
        IGSettingsPage {}
    }
    Component {
        id: trackedPage
        ColumnLayout {
            spacing: 0

            PageHead {
                Layout.fillWidth: true
                detail: pellarine
            }
            // Made over the frames after the page's head, which shows at once.
            DSLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                asynchronous: true
                sourceComponent: IGTrackedPage {
                    query: pellarine.query
                    onPersonSelected: username => pellarine.openPerson(username)
                }
            }
        }
    }
    Component {
        id: firstRun
        FirstRunView { detail: pellarine }
    }
    Component {
        id: dashboard
        DashboardView { detail: pellarine }
    }

    DSLoader {
        id: manager
        active: AppModel.showManager
        sourceComponent: SnapshotManager {
            Component.onCompleted: open()
            onClosed: AppModel.showManager = false
        }
    }

    // Made when a batch first asks for it, and kept: few starts ever need it.
    property DSConfirmation batchConfirmation: null
    Component {
        id: batchConfirmationSheet
        DSConfirmation {
            objectName: "batchConfirmation"
            title: pellarine.confirmTitle
            message: pellarine.confirmMessage
            confirmText: pellarine.confirmButton
            destructive: pellarine.confirmIsDestructive
            onConfirmed: pellarine.acceptBatch()
            onCancelled: pellarine.rejectBatch()
        }
    }
    Connections {
        target: pellarine
        function onConfirmationChanged() {
            if (!pellarine.isConfirming)
                return;
            if (!root.batchConfirmation)
                root.batchConfirmation = batchConfirmationSheet.createObject(root) as DSConfirmation;
            root.batchConfirmation.open();
        }
    }

    DropArea {
        id: drop
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (event) => {
            if (pellarine.drop(event.urls))
                event.accept(Qt.CopyAction)
        }
    }
    Item {
        anchors.fill: parent
        anchors.margins: 12
        visible: drop.containsDrag

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: DS.alpha(DSTheme.pink, 0.07)
        }
        // A dashed line inside the edge, in the brand's gradient from the top-leading corner.
        Canvas {
            id: dropOutline
            objectName: "dropOutline"
            anchors.fill: parent
            readonly property list<color> colors: [DSTheme.violet, DSTheme.pink, DSTheme.amber]
            onColorsChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onVisibleChanged: if (visible) requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const line = 3
                const inset = line / 2
                const w = width - line
                const h = height - line
                const r = Math.min(22 - inset, w / 2, h / 2)
                const gradient = ctx.createLinearGradient(0, 0, width, height)
                gradient.addColorStop(0, colors[0])
                gradient.addColorStop(0.5, colors[1])
                gradient.addColorStop(1, colors[2])
                ctx.strokeStyle = gradient
                ctx.lineWidth = line
                ctx.setLineDash([10 / line, 6 / line])
                ctx.beginPath()
                ctx.roundedRect(inset, inset, w, h, r, r)
                ctx.stroke()
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 8

            DSIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "tray.and.arrow.down.fill"
                size: DS.title2
                color: DSTheme.pink
            }
            DSText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lang.t("Drop to set up import", "Solte para configurar a importação")
                textStyle: DS.Title2
                weight: Font.Bold
                color: DSTheme.pink
            }
        }
    }
}
