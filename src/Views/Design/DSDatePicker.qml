pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design

// A date in a field that opens a month to pick from. Choosing a day sends `committed` once with the whole date, at
// the time of day that `date` had; the caller then sets `date`.
T.AbstractButton {
    id: picker

    property alias date: calendar.date
    property string accessibleName

    signal committed(date date)

    implicitWidth: Math.max(140, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 28
    leftPadding: 9
    rightPadding: 9
    focusPolicy: Qt.StrongFocus
    Accessible.name: accessibleName
    Accessible.description: calendar.dateText
    opacity: enabled ? 1 : 0.45
    onClicked: {
        calendar.showSelectedMonth()
        popover.open()
    }

    DSCalendarModel {
        id: calendar

        onCommitted: chosen => {
            popover.close()
            picker.committed(chosen)
        }
    }

    contentItem: RowLayout {
        spacing: 6

        DSIcon {
            name: "calendar"
            size: 12
            color: DSTheme.secondaryLabel
        }
        DSText {
            Layout.fillWidth: true
            text: calendar.dateText
        }
        DSIcon {
            name: "chevron.down"
            size: 9
            color: DSTheme.secondaryLabel
        }
    }

    background: Rectangle {
        radius: 7
        color: picker.hovered ? DSTheme.stroke : DSTheme.well
        border.width: 1
        border.color: DSTheme.hairline

        DSFocusRing {
            visible: picker.visualFocus
            radius: 8
        }
    }

    DSPopover {
        id: popover

        y: picker.height + 4

        ColumnLayout {
            spacing: 8

            RowLayout {
                Layout.fillWidth: true

                DSText {
                    Layout.fillWidth: true
                    text: calendar.monthTitle
                    textStyle: DS.Headline
                }
                DSCalendarArrow {
                    symbol: "chevron.left"
                    onClicked: calendar.showPreviousMonth()
                }
                DSCalendarArrow {
                    symbol: "chevron.right"
                    onClicked: calendar.showNextMonth()
                }
            }
            Grid {
                columns: 7
                spacing: 2

                Repeater {
                    model: calendar.weekdays

                    DSText {
                        required property string modelData

                        width: 28
                        text: modelData
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                Repeater {
                    model: calendar.days

                    T.AbstractButton {
                        id: day

                        required property calendarDay modelData
                        required property int index

                        width: 28
                        height: 24
                        hoverEnabled: true
                        text: modelData.label
                        Accessible.name: text
                        onClicked: calendar.choose(index)

                        background: Rectangle {
                            radius: 6
                            color: day.modelData.selected ? DSTheme.accent
                                                          : day.hovered ? DSTheme.hover : "transparent"
                            border.width: day.modelData.today && !day.modelData.selected ? 1 : 0
                            border.color: DSTheme.accent

                            DSFocusRing {
                                visible: day.visualFocus
                                radius: 8
                            }
                        }
                        contentItem: DSText {
                            text: day.text
                            horizontalAlignment: Text.AlignHCenter
                            weight: day.modelData.today ? Font.DemiBold : Font.Normal
                            color: day.modelData.selected ? "white"
                                                          : day.modelData.inMonth ? DSTheme.label : DSTheme.tertiaryLabel
                        }
                    }
                }
            }
        }
    }
}
