pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Navigation

// The keyboard-first launcher over the whole window. The keys act while the search field has the focus.
FocusScope {
    id: root

    objectName: "commandPalette"

    IGCommandPaletteModel {
        id: paletteModel
        app: AppModel
    }


    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Down) {
            paletteModel.moveDown()
            event.accepted = true
        } else if (event.key === Qt.Key_Up) {
            paletteModel.moveUp()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            paletteModel.close()
            event.accepted = true
        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = (event.modifiers & Qt.ControlModifier) ? paletteModel.toggleStar() : false
            if (!(event.modifiers & Qt.ControlModifier)) {
                paletteModel.run()
                event.accepted = true
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.28)

        MouseArea {
            anchors.fill: parent
            onClicked: paletteModel.close()
        }
    }

    Item {
        id: panel
        x: (parent.width - width) / 2
        y: 70
        width: 600
        height: column.implicitHeight
        transformOrigin: Item.Top

        NumberAnimation on scale { from: 0.96; to: 1; duration: DS.springDuration(0.18, 0.85); easing.type: Easing.OutCubic }
        NumberAnimation on opacity { from: 0; to: 1; duration: DS.springDuration(0.18, 0.85) }

        DSShadow {
            anchors.fill: parent
            anchors.margins: -margin
            radius: 20
            color: Qt.rgba(0, 0, 0, 0.35)
            blur: 40
            offsetY: 18
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: DSTheme.raised
            border.color: DSTheme.stroke
            border.width: 1
        }
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 14
                Layout.bottomMargin: 14
                spacing: 12

                DSIcon {
                    name: "magnifyingglass"
                    size: 17
                    gradient: DSTheme.gradient
                }
                T.TextField {
                    id: field
                    objectName: "paletteField"
                    focus: true
                    Layout.fillWidth: true
                    // The bare template has no size of its own, and a field of no height draws no text.
                    implicitHeight: Math.ceil(contentHeight) + topPadding + bottomPadding
                    font.family: DS.fontFamily
                    font.pixelSize: 18
                    color: DSTheme.label
                    selectionColor: DS.alpha(DSTheme.accent, 0.35)
                    text: paletteModel.query
                    onTextEdited: paletteModel.query = text
                    Accessible.name: placeholder.text

                    DSText {
                        id: placeholder
                        anchors.verticalCenter: parent.verticalCenter
                        visible: field.text === "" && !field.preeditText
                        text: Lang.t("Search account, section, or action…", "Buscar conta, seção ou ação…")
                        size: 18
                        color: DSTheme.tertiaryLabel
                    }
                }
                DSText {
                    text: "esc"
                    textStyle: DS.Caption
                    weight: Font.DemiBold
                    color: DSTheme.secondaryLabel
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 2
                    bottomPadding: 2

                    Rectangle {
                        anchors.fill: parent
                        radius: 5
                        color: "transparent"
                        border.color: DSTheme.stroke
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: DSTheme.separator
            }
            DSListView {
                id: list
                objectName: "paletteList"
                Layout.fillWidth: true
                implicitHeight: Math.min(400, contentHeight + topMargin + bottomMargin)
                clip: true
                topMargin: 8
                bottomMargin: 8
                spacing: 2
                model: paletteModel.entries
                currentIndex: paletteModel.index
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: DSScrollBar {}
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

                heading: DSText {
                    visible: paletteModel.emptyText !== ""
                    height: visible ? implicitHeight : 0
                    padding: 16
                    text: paletteModel.emptyText
                    textStyle: DS.Callout
                    color: DSTheme.secondaryLabel
                }

                delegate: PaletteRow {
                    width: ListView.view.width
                    isSelected: index === paletteModel.index
                    onPointed: paletteModel.index = index
                    onChosen: {
                        paletteModel.index = index
                        paletteModel.run()
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: DSTheme.separator
            }
            RowLayout {
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                spacing: 16

                Repeater {
                    model: [
                        { key: "↑↓", label: Lang.t("navigate", "navegar") },
                        { key: paletteModel.openShortcut, label: Lang.t("open", "abrir") },
                        { key: paletteModel.watchShortcut, label: Lang.t("watch", "observar") }
                    ]

                    Row {
                        // One of the script objects above: fixed labels beside their keys.
                        required property var modelData
                        spacing: 4

                        DSText {
                            text: parent.modelData.key
                            textStyle: DS.Caption
                            weight: Font.Bold
                            color: DSTheme.secondaryLabel
                            leftPadding: 5
                            rightPadding: 5
                            topPadding: 1
                            bottomPadding: 1

                            Rectangle {
                                z: -1
                                anchors.fill: parent
                                radius: 4
                                color: DSTheme.well
                            }
                        }
                        DSText {
                            text: parent.modelData.label
                            textStyle: DS.Caption
                            color: DSTheme.secondaryLabel
                        }
                    }
                }
            }
        }
    }
}
