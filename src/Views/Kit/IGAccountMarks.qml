pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// The verified and private marks of an account, each explaining itself when `tips` is on. Place it in a row. The
// marks are made only for an account that has one: lists show thousands of accounts, and most have none.
Item {
    id: marks

    property alias username: model.username
    property real size: 11
    property bool tips: true

    implicitWidth: (shown.item as Item)?.implicitWidth ?? 0
    implicitHeight: (shown.item as Item)?.implicitHeight ?? 0

    IGNameLabelModel {
        id: model
    }

    DSLoader {
        id: shown

        anchors.verticalCenter: parent.verticalCenter
        active: model.verified || model.isPrivate
        sourceComponent: Row {
            spacing: 4

            DSIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: model.verified
                name: "checkmark.seal.fill"
                size: marks.size
                color: DSTheme.color(DSColor.SystemBlue)

                IGHoverTip {
                    tipEnabled: marks.tips
                    tipWidth: 200
                    tip: Component {
                        IGTipRow {
                            width: IGTooltip.contentWidth
                            icon: "checkmark.seal.fill"
                            color: DSTheme.color(DSColor.SystemBlue)
                            title: model.verifiedTitle
                            text: model.verifiedText
                        }
                    }
                }
            }
            DSIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: model.isPrivate
                name: "lock.fill"
                size: marks.size - 1
                color: DSTheme.secondaryLabel

                IGHoverTip {
                    tipEnabled: marks.tips
                    tipWidth: 200
                    tip: Component {
                        IGTipRow {
                            width: IGTooltip.contentWidth
                            icon: "lock.fill"
                            color: DSTheme.secondaryLabel
                            title: model.privateTitle
                            text: model.privateText
                        }
                    }
                }
            }
        }
    }
}
