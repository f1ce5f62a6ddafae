import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// The verified and private marks of an account, each explaining itself when `tips` is on. Place it in a row. A mark
// is made only for an account that has it: lists show thousands of accounts, and most have none.
Row {
    id: marks

    property alias username: model.username
    property real size: 11
    property bool tips: true

    spacing: 4

    IGNameLabelModel {
        id: model
    }

    Loader {
        anchors.verticalCenter: parent.verticalCenter
        active: model.verified
        visible: active
        sourceComponent: DSIcon {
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
    }
    Loader {
        anchors.verticalCenter: parent.verticalCenter
        active: model.isPrivate
        visible: active
        sourceComponent: DSIcon {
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
