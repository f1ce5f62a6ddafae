pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Design
import Quenlith.Kit

// The round picture of an account: its photo, or its initial on its own gradient. Resting the pointer on it shows
// the profile card, and a deep press on it opens the photo at full size, unless `hoverCard` is off. Either way the
// deep press is its own, so that the row around it does not take it.
IGAvatarFace {
    id: avatar

    property bool hoverCard: true

    // The deep press and the card under one handler: a list shows many avatars, and the pointer's every move visits
    // each handler under it.
    IGForceTouch {
        readonly property int owner: IGTooltip.newOwner()

        enabled: avatar.hasUsername
        onFired: {
            if (avatar.hoverCard)
                IGPeek.showPhoto(avatar.username)
        }
        onHoveredChanged: IGTooltip.hover(owner, hovered, avatar.hoverCard, 0.35, card, 230)
        Component.onDestruction: IGTooltip.disappear(owner)
    }
    Component {
        id: card

        IGProfileHoverCard {
            width: IGTooltip.contentWidth
            username: avatar.username
        }
    }
}
