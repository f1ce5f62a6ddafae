import QtQuick
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design

// Pages a `DSDatePicker`'s month.
T.AbstractButton {
    id: arrow

    property string symbol

    implicitWidth: 22
    implicitHeight: 22
    hoverEnabled: true
    Accessible.name: symbol === "chevron.left" ? Lang.t("Previous month", "Mês anterior") : Lang.t("Next month", "Próximo mês")

    background: Rectangle {
        radius: 6
        color: arrow.hovered ? DSTheme.hover : "transparent"

        DSFocusRing {
            visible: arrow.visualFocus
            radius: 8
        }
    }
    contentItem: DSIcon {
        name: arrow.symbol
        size: 11
        color: DSTheme.secondaryLabel
    }
}
