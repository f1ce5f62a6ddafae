import QtQuick
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Photo

// The photo of whoever `IGPeek.photo` names, at full size over the whole window, on a frosted and darkened backdrop.
// A click on the backdrop closes it, and so do Esc and Space; another name brings a new card.
T.Popup {
    id: viewer

    // What the backdrop frosts: the window's content.
    property Item backdropSource
    readonly property string username: IGPeek.photo
    // The card shown: it stays while the viewer fades out, and goes, with its attempt at the photo, once closed.
    property string cardName
    // Where the keys went before, so that a sheet under the photo hears its own Esc again once the photo is gone.
    property Item focusBefore

    parent: T.Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: visible
    closePolicy: T.Popup.NoAutoClose
    visible: username !== ""
    z: 100

    T.Overlay.modal: Item {}

    onClosed: cardName = ""
    onAboutToShow: {
        focusBefore = parent ? parent.Window.activeFocusItem : null
        // A hover card of the avatar that was pressed would stay over the photo.
        IGTooltip.dismiss()
    }
    // At once, not after the fading: a second Esc right away is the sheet's.
    onUsernameChanged: {
        if (username !== "")
            cardName = username
        if (username !== "" || !focusBefore)
            return
        focusBefore.forceActiveFocus()
        focusBefore = null
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 160
            easing.type: Easing.InCubic
        }
    }

    background: Item {

        // Drawn small and stretched, the window's content comes out soft. The content is held only while the viewer
        // shows: held while the window is torn down, it would outlive its own items.
        ShaderEffectSource {
            anchors.fill: parent
            visible: sourceItem !== null
            sourceItem: viewer.visible ? viewer.backdropSource : null
            textureSize.width: Math.max(1, Math.round(width / 14))
            textureSize.height: Math.max(1, Math.round(height / 14))
            smooth: true
        }
        Rectangle {
            anchors.fill: parent
            color: DS.alpha(DSTheme.dark ? "#1c1c1e" : "#f5f5f7", 0.55)
        }
        Rectangle {
            anchors.fill: parent
            color: DS.alpha("black", 0.35)
        }
    }

    contentItem: Item {
        // Esc and Space close the photo first while the focus is here.
        property bool igPeekLayer: true

        focus: viewer.visible

        // The backdrop's clicks; the popup keeps them from its background.
        MouseArea {
            objectName: "photoBackdrop"
            anchors.fill: parent
            // The click that ends the deep press which opened the viewer is not one.
            onClicked: if (!IGForce.consumeTap()) IGPeek.closeAll()
        }
        Repeater {
            model: viewer.cardName !== "" ? [viewer.cardName] : []

            delegate: Item {
                id: slot

                required property string modelData

                anchors.centerIn: parent
                width: card.implicitWidth
                height: card.implicitHeight
                scale: 0.6
                opacity: 0
                Component.onCompleted: {
                    scale = 1
                    opacity = 1
                }

                Behavior on scale {
                    DSSpring {
                        response: 0.3
                        damping: 0.8
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: 180
                    }
                }

                // Clicks on the card are the card's, and never reach the backdrop.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                }
                IGPhotoCard {
                    id: card

                    anchors.fill: parent
                    username: slot.modelData
                }
            }
        }
    }
}
