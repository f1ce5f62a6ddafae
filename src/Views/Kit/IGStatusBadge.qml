// qmllint disable unqualified
// This file's components are made by loaders, which in this Qt cannot make a component bound to its file; the linter
// sees the file's ids from inside a component only when it is bound.
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// "Blocked you?" or "Account gone" for an account whose stored profile says so; nothing otherwise. The badge itself
// is made only while it shows: lists hold many accounts, and few of them have either.
Loader {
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
