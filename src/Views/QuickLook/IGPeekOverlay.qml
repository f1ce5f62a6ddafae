import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.QuickLook

// The peek card over the whole window: a dimmed backdrop and, in the middle, one person with the follow control,
// their live page in the profile browser, and ways to the person sheet and to the user's browser. It shows whoever
// `IGPeek.shown` names; another name gets a fresh browser, and closing the card destroys it.
T.Popup {
    id: overlay

    // The main window opens the person sheet with it.
    signal openSheet(string username)

    readonly property string shown: IGPeek.shown
    // Whoever the card draws, kept while it leaves.
    property string held

    function close() {
        IGPeek.shown = ""
    }

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    visible: shown !== ""
    // What had the focus before the card, a sheet perhaps, gets it back, so that Esc is then its own; what Tab had
    // reached gets its ring back too.
    property Item focusBefore
    property bool focusBeforeShowed: false
    onShownChanged: {
        if (shown !== "") {
            held = shown
        } else if (focusBefore) {
            // At once, not after the card has faded: a second Esc is the sheet's.
            focusBefore.forceActiveFocus(focusBeforeShowed ? Qt.TabFocusReason : Qt.OtherFocusReason)
            focusBefore = null
        }
    }
    onAboutToShow: {
        focusBefore = overlay.parent ? overlay.parent.Window.activeFocusItem : null;
        focusBeforeShowed = focusBefore !== null && (focusBefore as T.Control)?.visualFocus === true;
    }
    onClosed: held = ""

    IGPeekCardModel {
        id: facts

        username: overlay.held
    }

    background: Item {}

    enter: Transition {
        DSSpring { property: "opacity"; from: 0; to: 1; response: 0.3; damping: 1 }
    }
    exit: Transition {
        DSSpring { property: "opacity"; from: 1; to: 0; response: 0.2; damping: 0.85 }
    }

    contentItem: Item {
        // Esc closes the card when it is the topmost thing.
        readonly property string igPeekLayer: "card"

        Rectangle {
            objectName: "peek-backdrop"
            anchors.fill: parent
            color: DS.alpha("black", 0.28)

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                // The click that ends the deep press that opened the card is not one.
                onClicked: if (!IGForce.consumeTap()) overlay.close()
            }
        }

        Item {
            id: card

            objectName: "peek-card"
            anchors.centerIn: parent
            width: 440
            height: Math.min(640, parent.height - 24)
            scale: overlay.opacity * 0.12 + 0.88

            DSShadow {
                anchors.fill: parent
                radius: 18
                color: DS.alpha("black", 0.35)
                blur: 30
                offsetY: 12
            }
            Rectangle {
                id: face

                anchors.fill: parent
                radius: 18
                color: DSTheme.canvas
                clip: true

                // Clicks on the card stay on the card.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: header.implicitHeight + 24
                        color: DS.alpha(DSTheme.raised, 0.94)
                        radius: 18

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.radius
                            color: parent.color
                        }

                        RowLayout {
                            id: header

                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 10

                            IGAvatar {
                                username: overlay.held
                                size: 34
                                hoverCard: false
                            }
                            IGNameLabel {
                                Layout.fillWidth: true
                                username: overlay.held
                                size: DS.headline
                                weight: Font.Bold
                                showName: true
                            }
                            // In its place for everyone, but there only for someone who follows the user or whom
                            // the user follows.
                            Item {
                                implicitWidth: follow.implicitWidth
                                implicitHeight: follow.implicitHeight

                                IGFollowButton {
                                    id: follow

                                    objectName: "peek-follow"
                                    username: overlay.held
                                    youFollow: facts.youFollow
                                    since: facts.since
                                    enabled: facts.showsFollow
                                    opacity: facts.showsFollow ? 1 : 0
                                    Accessible.ignored: !facts.showsFollow
                                    focusPolicy: facts.showsFollow ? Qt.StrongFocus : Qt.NoFocus
                                }
                            }
                            T.AbstractButton {
                                id: closeButton

                                objectName: "peek-close"
                                implicitWidth: 22
                                implicitHeight: 22
                                Accessible.name: facts.closeTip
                                onClicked: overlay.close()
                                background: DSFocusRing {
                                    visible: closeButton.visualFocus
                                    radius: height / 2
                                }
                                contentItem: DSIcon {
                                    name: "xmark.circle.fill"
                                    size: DS.title3
                                    color: DSTheme.secondaryLabel
                                }
                                IGTip {
                                    text: facts.closeTip
                                }
                            }
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: DSTheme.separator
                        }
                    }

                    // A new browser for each person.
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Repeater {
                            model: overlay.held !== "" ? [overlay.held] : []

                            IGProfilePreview {
                                required property string modelData
                                objectName: "peek-preview"
                                anchors.fill: parent
                                username: modelData
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: footer.implicitHeight + 20
                        color: DS.alpha(DSTheme.raised, 0.94)
                        radius: 18

                        Rectangle {
                            width: parent.width
                            height: parent.radius
                            color: parent.color
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: DSTheme.separator
                        }

                        RowLayout {
                            id: footer

                            anchors.fill: parent
                            anchors.margins: 10
                            spacing: 8

                            DSText {
                                Layout.fillWidth: true
                                text: facts.hint
                                textStyle: DS.Caption
                                color: DSTheme.tertiaryLabel
                                elide: Text.ElideRight
                            }
                            DSSecondaryButton {
                                objectName: "peek-open-sheet"
                                text: facts.openSheetText
                                symbol: "person.text.rectangle"
                                onClicked: {
                                    const username = overlay.held
                                    overlay.close()
                                    overlay.openSheet(username)
                                }
                            }
                            DSSecondaryButton {
                                objectName: "peek-browser"
                                text: facts.browserText
                                symbol: "safari"
                                onClicked: facts.openInBrowser()
                            }
                        }
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: "transparent"
                border.width: 1
                border.color: DS.alpha(DSTheme.label, 0.1)
            }
        }
    }
}
