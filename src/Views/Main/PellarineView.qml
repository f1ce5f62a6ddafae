import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Main
import Quenlith.Navigation

// The detail column: the toolbar, then the settings, the first run or the dashboard, under a drop target for exports.
Rectangle {
    id: root

    readonly property alias windowTitle: detail.windowTitle

    color: palette.base

    PellarineModel {
        id: detail
        app: AppModel
        onSearchFocusRequested: search.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 12

                Label {
                    Layout.fillWidth: true
                    text: detail.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: palette.placeholderText
                }
                TextField {
                    id: search
                    objectName: "searchField"
                    visible: !detail.isSettings
                    Layout.preferredWidth: 240
                    placeholderText: Lang.t("Search @ or name", "Buscar @ ou nome")
                    text: detail.search
                    onTextEdited: detail.search = text
                    Accessible.name: placeholderText
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: detail.showsFirstRun ? firstRun : dashboard
        }
    }

    Component {
        id: firstRun
        FirstRunView {}
    }
    Component {
        id: dashboard
        DashboardView { model: detail }
    }

    DropArea {
        id: drop
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (event) => {
            if (detail.drop(event.urls))
                event.accept(Qt.CopyAction)
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 12
        visible: drop.containsDrag
        radius: 22
        color: Qt.rgba(1, 0.18, 0.47, 0.07)
        border.color: "#ff2d78"
        border.width: 3

        Label {
            anchors.centerIn: parent
            text: Lang.t("Drop to set up import", "Solte para configurar a importação")
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.bold: true
            color: "#ff2d78"
        }
    }
}
