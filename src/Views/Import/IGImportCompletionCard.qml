import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The end of an import: how many snapshots came in, and for a download its final counts.
DSCard {
    id: card

    required property IGImportSheetModel sheet

    padding: 20

    ColumnLayout {
        spacing: 14

        DSIcon {
            name: "checkmark.circle.fill"
            size: 40
            color: DSTheme.gained
        }
        DSText {
            text: Lang.t("Import complete", "Importação concluída")
            textStyle: DS.Title3
            weight: Font.Bold
        }
        DSText {
            Layout.fillWidth: true
            text: card.sheet.run.completionMessage
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
        }
        IGImportCounters {
            visible: card.sheet.form.source === "api"
            sheet: card.sheet
        }
    }
}
