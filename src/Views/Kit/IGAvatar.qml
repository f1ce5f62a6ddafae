import QtQuick
import Quenlith.Design
import Quenlith.Kit

// The round picture of an account: its photo, or its initial on its own gradient. Resting the pointer on it shows
// the profile card, unless `hoverCard` is off.
IGAvatarFace {
    id: avatar

    property bool hoverCard: true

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
