pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// The round picture of an account alone: its photo, or its initial on its own gradient. `IGAvatar` adds the profile
// card that comes up under the pointer.
Item {
    id: avatar

    property alias username: model.username
    readonly property alias hasUsername: model.hasUsername
    property real size: 28

    implicitWidth: size
    implicitHeight: size

    IGAvatarModel {
        id: model
    }

    DSFill {
        anchors.fill: parent
        visible: !model.hasPhoto
        radius: width / 2
        // Resolved by the fill itself: a long list gives many avatars another account at once.
        tokens: model.gradient
        // The initial, drawn with the fill rather than laid out by a label of its own: one letter or digit, which
        // needs no shaping.
        text: model.initial
        textColor: "white"
        font.family: DS.fontFamily
        font.pixelSize: Math.round(avatar.size * 0.42)
        font.weight: Font.DemiBold
        font.preferShaping: false
    }
    // Made once there is a photo: most accounts in a long list have none yet.
    DSLoader {
        anchors.fill: parent
        active: model.hasPhoto
        sourceComponent: IGRoundImage {
            // The linter knows no QML type for an image held in C++.
            image: model.photo // qmllint disable type
            ringColor: DS.alpha(DSTheme.label, 0.08)
        }
    }
}
