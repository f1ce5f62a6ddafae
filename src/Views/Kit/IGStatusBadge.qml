pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// "Blocked you?" or "Account gone" for an account whose stored profile says so; nothing otherwise. The badge itself
// is made only while it shows: lists hold many accounts, and few of them have either.
DSLoader {
    property alias username: statusModel.username

    active: statusModel.shown
    visible: active
    sourceComponent: IGBadge {
        text: statusModel.text
        icon: statusModel.symbol
        color: DSTheme.color(statusModel.tint)
    }

    IGStatusBadgeModel {
        id: statusModel
    }
}
