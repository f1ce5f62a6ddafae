import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Photo

// One account's photo at full size: at once the photo the application has, blurred, then the full-size one. Under it
// the handle, the name, what can be done with the photo, and a hint. Positioners rather than layouts: the parts come
// and go as the photo arrives.
Column {
    id: card

    property alias username: model.username
    readonly property alias model: model
    readonly property bool loading: model.loading

    objectName: "photoCard"
    spacing: 14

    // A soft dark halo under a white text, in place of the text's blurred shadow: it keeps the text readable over a
    // light window.
    component Halo: DSShadow {
        z: -1
        anchors.fill: parent
        anchors.margins: -margin
        radius: height / 2
        color: DS.alpha("black", 0.36)
        blur: 10
    }

    IGPhotoCardModel {
        id: model
    }

    Item {
        id: photo

        anchors.horizontalCenter: parent.horizontalCenter
        width: 440
        height: 440

        DSShadow {
            anchors.fill: parent
            radius: 28
            color: DS.alpha("black", 0.45)
            blur: 40
            offsetY: 18
        }
        Rectangle {
            anchors.fill: parent
            radius: 28
            color: "#202024"
            visible: model.hasImage
        }
        IGAvatar {
            anchors.fill: parent
            size: 440
            username: card.username
            hoverCard: false
            visible: !model.hasImage
        }
        // The saved photo stays, blurred, under the full-size one, which fades in over it.
        IGPhotoImage {
            anchors.fill: parent
            radius: 28
            blur: 3
            // The linter knows no QML type for an image held in C++.
            image: model.base // qmllint disable type
            visible: model.hasBase
        }
        IGPhotoImage {
            objectName: "fullSize"
            anchors.fill: parent
            radius: 28
            // The linter knows no QML type for an image held in C++.
            image: model.hd // qmllint disable type
            opacity: model.isFullSize ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 250
                    easing.type: Easing.OutCubic
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 28
            color: "transparent"
            border.width: 1
            border.color: DS.alpha("white", 0.15)
        }
        Rectangle {
            anchors.centerIn: parent
            visible: model.loading && !model.isFullSize
            width: spinner.implicitWidth + 28
            height: width
            radius: width / 2
            color: DS.alpha("#f4f4f6", 0.55)
            border.width: 0.5
            border.color: DS.alpha("white", 0.4)

            DSSpinner {
                id: spinner

                anchors.centerIn: parent
                implicitWidth: 40
                implicitHeight: 40
                running: parent.visible
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 3

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5

            DSText {
                text: model.handle
                textStyle: DS.Title3
                weight: Font.Bold
                color: "white"
                style: Text.Raised
                styleColor: DS.alpha("black", 0.5)
                Halo {}
            }
            IGAccountMarks {
                anchors.verticalCenter: parent.verticalCenter
                username: card.username
                size: 14
                tips: false
            }
        }
        DSText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 440)
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: model.displayName
            textStyle: DS.Callout
            color: DS.alpha("white", 0.72)
            elide: Text.ElideRight
            style: Text.Raised
            styleColor: DS.alpha("black", 0.5)
            Halo {}
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        DSSecondaryButton {
            objectName: "peekProfile"
            text: Lang.t("Peek profile", "Espiar perfil")
            symbol: "eye"
            leftPadding: 16
            rightPadding: 16
            topPadding: 9
            bottomPadding: 9
            onClicked: {
                IGPeek.closeAll()
                IGPeek.show(card.username)
            }
        }
        DSSecondaryButton {
            objectName: "openBrowser"
            text: Lang.t("Browser", "Navegador")
            symbol: "safari"
            leftPadding: 16
            rightPadding: 16
            topPadding: 9
            bottomPadding: 9
            onClicked: model.openInBrowser()
        }
        DSSecondaryButton {
            objectName: "copyPhoto"
            visible: model.hasImage
            text: Lang.t("Copy photo", "Copiar foto")
            symbol: "doc.on.doc"
            leftPadding: 16
            rightPadding: 16
            topPadding: 9
            bottomPadding: 9
            onClicked: model.copyPhoto()
        }
    }

    DSText {
        objectName: "photoHint"
        anchors.horizontalCenter: parent.horizontalCenter
        text: model.hint
        textStyle: DS.Caption
        color: DS.alpha("white", 0.7)
        Halo {}
    }
}
