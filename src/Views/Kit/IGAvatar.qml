import QtQuick
import Quenlith.Design
import Quenlith.Kit

// The round picture of an account: its photo, or its initial on its own gradient. Resting the pointer on it shows
// the profile card, unless `hoverCard` is off; a deep press on it opens the photo at full size.
IGAvatarFace {
    id: avatar

    property bool hoverCard: true

    IGForceTouch {
        enabled: avatar.username !== ""
        onFired: IGPeek.showPhoto(avatar.username)
    }

    IGHoverTip {
        delay: 0.35
        tipWidth: 230
        tipEnabled: avatar.hoverCard
        tip: Component {
            IGProfileHoverCard {
                width: IGTooltip.contentWidth
                username: avatar.username
            }
        }
    }
}
