import QtQuick
import Quenlith.Base
import Quenlith.Design

// The toolbar's search field. Escape clears it.
DSTextField {
    id: field

    symbol: "magnifyingglass"
    clearable: true
    implicitHeight: 30
    placeholderText: Lang.t("Search @ or name", "Buscar @ ou nome")

    Keys.onEscapePressed: {
        text = ""
        textEdited()
    }
}
