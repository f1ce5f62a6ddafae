import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// One count for the estimate. It takes any text; the sheet decides whether it holds a count.
ColumnLayout {
    id: field

    property string title
    property string accessibleName
    property string text

    signal edited(string value)

    spacing: 6

    DSText {
        text: field.title
        textStyle: DS.Caption
        weight: Font.Medium
        color: DSTheme.secondaryLabel
    }
    DSTextField {
        Layout.fillWidth: true
        text: field.text
        placeholderText: Lang.t("e.g. 1500", "Ex.: 1500")
        Accessible.name: field.accessibleName
        onTextEdited: field.edited(text)
    }
}
