import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// "Blocked you?" or "Account gone" for an account whose stored profile says so; nothing otherwise.
IGBadge {
    property alias username: status.username

    visible: status.shown
    text: status.text
    icon: status.symbol
    color: DSTheme.color(status.tint)

    IGStatusBadgeModel {
        id: status
    }
}
