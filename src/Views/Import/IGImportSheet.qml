import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The sheet through which snapshots come in: the export files, or the download through the session. Each opening
// makes a new one; `closed` tells the host to let it go.
T.Popup {
    id: sheet

    property string initialSource: "api"
    // The files dropped on the window. A `list<string>` would say so, but the linter of Qt 6.4 will not hand one on to
    // the model's QStringList.
    property var initialPaths: []
    readonly property alias model: state

    parent: T.Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.min(840, parent.width - 40)
    height: Math.min(760, parent.height - 40)
    padding: 0
    modal: true
    focus: true
    // Escape is the Close button's, which is disabled while the sheet is busy.
    closePolicy: T.Popup.NoAutoClose
    onClosed: state.closed()

    IGImportSheetModel {
        id: state
        initialSource: sheet.initialSource
        initialPaths: sheet.initialPaths
    }

    function dismiss() {
        if (state.canClose)
            sheet.close()
    }

    T.Overlay.modal: Rectangle {
        color: DS.alpha("black", DSTheme.dark ? 0.45 : 0.25)
    }

    background: Item {
        DSElevation {
            anchors.fill: parent
            lifted: true
            radius: 14
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: DSTheme.canvas
            border.width: 0.5
            border.color: DSTheme.hairline
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        // The keys below reach the sheet's content only while it holds the focus, as it does from the opening on.
        focus: true

        Keys.onEscapePressed: event => {
            if (!state.busy && !state.isCompleted)
                sheet.dismiss()
            event.accepted = true
        }
        Keys.onReturnPressed: event => {
            if (state.isCompleted)
                sheet.dismiss()
            else if (state.canImport)
                state.run.start()
            event.accepted = true
        }

        IGImportTitleBar {
            Layout.fillWidth: true
            closeEnabled: !state.busy
            onCloseRequested: sheet.dismiss()
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: DSTheme.separator
        }

        Flickable {
            id: body
            DSFocusFollower {
                flickable: body
            }

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: bodyColumn.implicitHeight + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: DSScrollBar {
                policy: T.ScrollBar.AlwaysOn
            }

            ColumnLayout {
                id: bodyColumn

                x: 24
                y: 24
                width: body.width - 48
                spacing: 20

                IGImportSourcePicker {
                    Layout.fillWidth: true
                    sheet: state
                    enabled: !state.busy && !state.isCompleted
                }

                IGImportGuideCard {
                    Layout.fillWidth: true
                    visible: !state.busy && !state.isCompleted
                    sheet: state
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 20

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 18

                        IGImportCompletionCard {
                            visible: state.isCompleted
                            sheet: state
                        }
                        IGImportProgressCard {
                            visible: !state.isCompleted && state.run.isDownloading
                            sheet: state
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            visible: !state.isCompleted && !state.run.isDownloading
                            enabled: !state.busy
                            spacing: 18

                            IGImportScopeCard {
                                sheet: state
                            }
                            IGImportFilesCard {
                                visible: state.form.source === "files"
                                sheet: state
                            }
                            IGImportConnectionCard {
                                visible: state.form.source === "api"
                                sheet: state
                            }
                            IGImportEstimateCard {
                                visible: state.form.source === "api"
                                sheet: state
                            }
                            IGImportPaceCard {
                                visible: state.form.source === "api"
                                sheet: state
                            }
                            IGImportSnapshotCard {
                                sheet: state
                            }
                        }
                        IGImportMessages {
                            Layout.fillWidth: true
                            sheet: state
                        }
                    }

                    IGImportSummaryCard {
                        Layout.fillWidth: false
                        Layout.preferredWidth: 230
                        Layout.maximumWidth: 230
                        Layout.alignment: Qt.AlignTop
                        sheet: state
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: DSTheme.separator
        }
        IGImportFooter {
            Layout.fillWidth: true
            sheet: state
            onCloseRequested: sheet.dismiss()
        }
    }

    IGImportLoginSheet {
        visible: state.showLogin
        onBackRequested: state.showLogin = false
    }
}
