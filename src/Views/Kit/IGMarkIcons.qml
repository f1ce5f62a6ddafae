pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// The verified and private marks that `labels` tells of, each explaining itself when `tips` is on. Place it in a row.
// The marks are made only for an account that has one: lists show thousands of accounts, and most have none.
Item {
    id: marks

    required property IGNameLabelModel labels
    property real size: 11
    property bool tips: true

    implicitWidth: (shown.item as Item)?.implicitWidth ?? 0
    implicitHeight: (shown.item as Item)?.implicitHeight ?? 0

    DSLoader {
        id: shown

        anchors.verticalCenter: parent.verticalCenter
        active: marks.labels.verified || marks.labels.isPrivate
        sourceComponent: Row {
            spacing: 4

            DSIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: marks.labels.verified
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
                            title: marks.labels.verifiedTitle
                            text: marks.labels.verifiedText
                        }
                    }
                }
            }
            DSIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: marks.labels.isPrivate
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
                            title: marks.labels.privateTitle
                            text: marks.labels.privateText
                        }
                    }
                }
            }
        }
    }
}
