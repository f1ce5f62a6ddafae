import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.QuickLook

// A small browser of one account's page on the service, in the shared session: back, reload, the short address and
// the profile in the user's browser above the page, a thin bar while it loads, and a card with a retry when a load
// fails. Give each account a browser of its own; it starts at the profile page.
Item {
    id: preview

    property alias username: model.username
    readonly property alias model: model
    /// Room at the trailing end of the toolbar, for a host's control that lies over it.
    property real trailingInset: 12
    /// Rounds the toolbar's top trailing corner, for a host whose corner it fills.
    property real topTrailingRadius: 0

    implicitWidth: 420
    implicitHeight: 560
    clip: true

    IGProfilePreviewModel {
        id: model
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: bar.implicitHeight + 16

            DSFill {
                anchors.fill: parent
                colors: [DS.alpha(DSTheme.raised, 0.94)]
                radius: preview.topTrailingRadius
                corners: DSFill.TopRight
            }

            RowLayout {
                id: bar

                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: preview.trailingInset
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 10

                IGBarButton {
                    objectName: "preview-back"
                    symbol: "chevron.left"
                    tip: model.backTip
                    enabled: model.canGoBack
                    onClicked: model.goBack()
                }
                IGBarButton {
                    objectName: "preview-reload"
                    symbol: "arrow.clockwise"
                    tip: model.reloadTip
                    onClicked: model.reload()
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    DSIcon {
                        visible: model.showsLock
                        name: "lock.fill"
                        size: DS.caption
                        color: DSTheme.secondaryLabel
                    }
                    DSText {
                        objectName: "preview-address"
                        Layout.fillWidth: true
                        text: model.address
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                }
                IGBarButton {
                    objectName: "preview-open"
                    symbol: "arrow.up.right.square"
                    tip: model.openTip
                    onClicked: model.openInBrowser()
                }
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

            IGWebHost {
                anchors.fill: parent
                model: model
            }
            Rectangle {
                anchors.top: parent.top
                anchors.left: parent.left
                visible: model.showsProgress
                width: parent.width * model.progress
                height: 2
                color: DSTheme.pink
            }
            Rectangle {
                objectName: "preview-error"
                anchors.fill: parent
                visible: model.failed !== ""
                color: DSTheme.canvas

                // The page under the card takes no clicks.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                }

                ColumnLayout {
                    anchors.centerIn: parent
                    width: parent.width - 48
                    spacing: 10

                    DSIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "wifi.exclamationmark"
                        size: 26
                        color: DSTheme.secondaryLabel
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: model.errorTitle
                        textStyle: DS.Headline
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    DSText {
                        objectName: "preview-error-text"
                        Layout.fillWidth: true
                        text: model.failed
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    DSSecondaryButton {
                        objectName: "preview-retry"
                        Layout.alignment: Qt.AlignHCenter
                        text: model.retryText
                        onClicked: model.load()
                    }
                }
            }
        }
    }
}
