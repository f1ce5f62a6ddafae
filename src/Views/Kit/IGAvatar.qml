// qmllint disable unqualified
// This file's components are made by loaders, which in this Qt cannot make a component bound to its file; the linter
// sees the file's ids from inside a component only when it is bound.
import QtQuick
import Quenlith.Design
import Quenlith.Kit

// The round picture of an account: its photo, or its initial on its own gradient. Resting the pointer on it shows
// the profile card, and a deep press on it opens the photo at full size, unless `hoverCard` is off. Either way the
// deep press is its own, so that the row around it does not take it.
IGAvatarFace {
    id: avatar

    property bool hoverCard: true

    IGForceTouch {
        enabled: avatar.username !== ""
        onFired: {
            if (avatar.hoverCard)
                IGPeek.showPhoto(avatar.username)
        }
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
