import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Tracked

// The other accounts whose lists are read on a schedule: the way to add one, the reader's state, and a card each;
// a card opens the account's detail in place.
Item {
    id: page

    signal personSelected(string username)

    IGTrackedPageModel {
        id: tracked
    }

    Loader {
        anchors.fill: parent
        sourceComponent: tracked.openID !== "" ? detail : overview
    }

    Component {
        id: detail
        IGTrackedDetail {
            accountID: tracked.openID
            onBackRequested: tracked.back()
            onPersonSelected: username => page.personSelected(username)
        }
    }

    Component {
        id: overview

        Flickable {
            id: flick
            contentWidth: width
            contentHeight: column.implicitHeight + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: DSScrollBar {}

            ColumnLayout {
                id: column
                x: Math.max(24, (flick.width - width) / 2)
                y: 24
                width: Math.min(1100, flick.width - 48)
                spacing: 16

                DSCard {
                    padding: 16
                    ColumnLayout {
                        spacing: 10
                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            DSTextField {
                                Layout.fillWidth: true
                                symbol: "at"
                                placeholderText: tracked.placeholder
                                text: tracked.draft
                                onTextEdited: tracked.draft = text
                                onAccepted: tracked.add()
                            }
                            DSSwitch {
                                text: tracked.followersLabel
                                checked: tracked.withFollowers
                                onToggled: tracked.withFollowers = checked
                                IGTip {
                                    text: tracked.followersTip
                                }
                            }
                            DSPrimaryButton {
                                text: tracked.trackLabel
                                symbol: "plus"
                                enabled: tracked.canAdd
                                onClicked: tracked.add()
                            }
                        }
                        DSText {
                            visible: tracked.addError !== ""
                            Layout.fillWidth: true
                            text: tracked.addError
                            textStyle: DS.Caption
                            color: DSTheme.lost
                            wrapMode: Text.WordWrap
                        }
                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            DSText {
                                text: tracked.paceLabel
                                textStyle: DS.Callout
                            }
                            DSSegmentedPicker {
                                accessibleName: tracked.paceLabel
                                options: tracked.paces
                                currentIndex: tracked.paceIndex
                                onActivated: index => tracked.paceIndex = index
                                IGTip {
                                    text: tracked.paceTip
                                }
                            }
                            DSText {
                                Layout.fillWidth: true
                                text: tracked.paceNote
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    DSProgress {
                        visible: tracked.stripBusy
                        indeterminate: true
                        implicitWidth: 40
                    }
                    DSIcon {
                        visible: !tracked.stripBusy
                        name: tracked.stripSymbol
                        size: DS.callout
                        color: tracked.stripColor !== "" ? DSTheme.color(tracked.stripColor) : DSTheme.secondaryLabel
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: tracked.stripText
                        textStyle: DS.Callout
                        color: DSTheme.secondaryLabel
                        elide: Text.ElideRight
                    }
                    DSText {
                        text: tracked.counterText
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        IGTip {
                            text: tracked.counterTip
                        }
                    }
                    DSSecondaryButton {
                        text: tracked.pauseLabel
                        onClicked: tracked.togglePause()
                    }
                }

                IGEmptyList {
                    visible: !tracked.hasAccounts
                    Layout.fillWidth: true
                    title: tracked.emptyTitle
                    subtitle: tracked.emptyText
                    icon: "person.2"
                }

                Flow {
                    visible: tracked.hasAccounts
                    Layout.fillWidth: true
                    spacing: 12

                    Repeater {
                        model: tracked.cardIDs
                        IGTrackedCard {
                            required property string modelData
                            width: Math.floor((column.width - 24) / 3)
                            accountID: modelData
                            onOpenRequested: tracked.open(modelData)
                        }
                    }
                }
            }
        }
    }
}
