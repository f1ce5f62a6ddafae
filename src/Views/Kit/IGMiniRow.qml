import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// A compact clickable row of one account: avatar, name label and an optional detail at the trailing end.
AbstractAccountButton {
    id: row

    property string detail
    property color detailColor: DSTheme.secondaryLabel

    leftPadding: 6
    rightPadding: 6
    topPadding: 4
    bottomPadding: 4

    contentItem: RowLayout {
        spacing: 8

        IGAvatar {
            username: row.username
            size: 28
        }
        IGNameLabel {
            Layout.fillWidth: true
            username: row.username
            size: DS.callout
        }
        DSText {
            visible: row.detail !== ""
            text: row.detail
            textStyle: DS.Caption2
            weight: Font.DemiBold
            color: row.detailColor
        }
    }
    background: Rectangle {
        radius: 8
        color: row.lit ? DSTheme.hover : "transparent"
    }
}
