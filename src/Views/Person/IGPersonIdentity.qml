import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Person

// The photo over the cover, the handle with its marks and star, the name, the category, the earlier handles and the
// badges of the relation and the status.
ColumnLayout {
    id: identity

    required property IGPersonSheetModel model

    spacing: 6

    // The ring is 106 points across; it rises 52 points into the cover and leaves no gap under it.
    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 106
        implicitHeight: 106 - 52

        Item {
            id: ring

            y: -52
            width: 106
            height: 106

            DSShadow {
                anchors.fill: parent
                radius: width / 2
                color: DS.alpha(DSTheme.pink, 0.35)
                blur: 14
                offsetY: 6
            }
            Shape {
                anchors.fill: parent

                ShapePath {
                    strokeWidth: -1
                    fillGradient: ConicalGradient {
                        centerX: 53
                        centerY: 53
                        angle: 90
                        GradientStop { position: 0; color: DSTheme.angular[0] }
                        GradientStop { position: 1 / 3; color: DSTheme.angular[1] }
                        GradientStop { position: 2 / 3; color: DSTheme.angular[2] }
                        GradientStop { position: 1; color: DSTheme.angular[3] }
                    }
                    PathAngleArc {
                        centerX: 53
                        centerY: 53
                        radiusX: 53
                        radiusY: 53
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: width / 2
                color: DSTheme.card
            }
            // Around the photo's frame.
            DSFocusRing {
                visible: sheetPhoto.activeFocus
                radius: width / 2
            }
            IGAvatar {
                id: sheetPhoto

                objectName: "sheetPhoto"
                anchors.centerIn: parent
                username: identity.model.username
                size: 92
                hoverCard: false
                // Return or Enter opens the photo from the keyboard.
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: identity.model.photoTip
                Keys.onReturnPressed: IGPeek.showPhoto(identity.model.username)
                Keys.onEnterPressed: IGPeek.showPhoto(identity.model.username)

                IGTip {
                    text: identity.model.photoTip
                }
                // A deep press opens it as on every avatar; so does a click here.
                TapHandler {
                    cursorShape: Qt.PointingHandCursor
                    onTapped: if (!IGForce.consumeTap()) IGPeek.showPhoto(identity.model.username)
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6
                visible: identity.model.loading
                width: 24
                height: 24
                radius: 12
                color: DS.alpha(DSTheme.raised, 0.92)

                DSSpinner {
                    anchors.centerIn: parent
                    implicitWidth: 16
                    implicitHeight: 16
                    running: parent.visible
                }
            }
        }
    }

    DSText {
        id: handleWidth

        visible: false
        text: identity.model.handle
        textStyle: DS.Title2
        weight: Font.Bold
    }

    // A positioner rather than a layout: a row layout that first met the handle broken into pieces, before the sheet
    // had its width, kept its children placed for that height, the handle low over the name and the star below it.
    Row {
        id: nameRow

        Layout.alignment: Qt.AlignHCenter
        spacing: 6

        Item {
            anchors.verticalCenter: parent.verticalCenter
            // As wide as the handle, up to what the marks and the star leave of the column.
            width: Math.max(0, Math.min(handleWidth.implicitWidth + 4,
                                        identity.width - marks.width - star.width - 2 * nameRow.spacing))
            height: handle.implicitHeight

            IGSelectableText {
                id: handle

                objectName: "person-handle"
                width: parent.width
                text: identity.model.handle
                textStyle: DS.Title2
                weight: Font.Bold
                // One line while it fits beside the marks and the star; a longer handle breaks anywhere.
                wrapMode: handleWidth.implicitWidth + 4 + 60 <= identity.width ? TextEdit.NoWrap
                                                                                : TextEdit.WrapAnywhere
                horizontalAlignment: TextEdit.AlignHCenter
            }
        }
        IGAccountMarks {
            id: marks

            anchors.verticalCenter: parent.verticalCenter
            username: identity.model.username
            size: 16
            tips: true
        }
        T.AbstractButton {
            id: star

            objectName: "person-star"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 22
            implicitHeight: 20
            leftInset: 2
            leftPadding: 2
            Accessible.name: identity.model.starTip
            onClicked: identity.model.toggleStar()
            background: DSFocusRing {
                visible: star.visualFocus
                radius: 5
            }
            contentItem: DSIcon {
                name: identity.model.starred ? "star.fill" : "star"
                size: 16
                color: identity.model.starred ? DSTheme.star : DSTheme.tertiaryLabel
            }
            IGTip {
                text: identity.model.starTip
            }
        }
    }

    IGSelectableText {
        objectName: "person-name"
        Layout.fillWidth: true
        visible: identity.model.displayName !== ""
        text: identity.model.displayName
        textStyle: DS.Headline
        weight: Font.Normal
        color: DSTheme.secondaryLabel
        horizontalAlignment: TextEdit.AlignHCenter
    }

    DSText {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(implicitWidth, identity.width)
        visible: identity.model.category !== ""
        text: identity.model.category
        textStyle: DS.Caption
        weight: Font.Medium
        color: DSTheme.secondaryLabel
        elide: Text.ElideRight
        leftPadding: 8
        rightPadding: 8
        topPadding: 2
        bottomPadding: 2

        Rectangle {
            z: -1
            anchors.fill: parent
            radius: height / 2
            color: DSTheme.well
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(implicitWidth, identity.width)
        visible: identity.model.formerly !== ""
        spacing: 4

        DSIcon {
            name: "at"
            size: DS.caption
            color: DSTheme.color(DSColor.SystemIndigo)
        }
        DSText {
            Layout.fillWidth: true
            text: identity.model.formerly
            textStyle: DS.Caption
            color: DSTheme.color(DSColor.SystemIndigo)
            wrapMode: Text.Wrap
        }
    }

    IGFlow {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        Layout.preferredWidth: Math.min(implicitWidth, identity.width)
        spacing: 6

        IGBadge {
            objectName: "person-relation"
            text: identity.model.badgeText
            color: DSTheme.color(identity.model.badgeColor)
            icon: identity.model.badgeIcon
        }
        IGStatusBadge {
            username: identity.model.username
        }
    }
}
