import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Activity

// The counts reader in one row, laid out like the watcher section's other rows: what it does now, and a button that
// pauses or resumes it.
RowLayout {
    id: root

    spacing: 8

    IGCountsRowModel {
        id: counts
    }
    LangWhenShown {
        id: lang
    }

    DSIcon {
        Layout.preferredWidth: 16
        name: "person.3.sequence"
        size: DS.callout
        color: DSTheme.secondaryLabel
    }
    DSText {
        text: lang.t("Account followers", "Seguidores das contas")
        textStyle: DS.Callout
    }
    DSText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        text: counts.status
        textStyle: DS.Caption
        weight: Font.Medium
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    DSLinkButton {
        objectName: "countsPause"
        symbol: counts.isPaused ? "play.fill" : "pause.fill"
        size: DS.caption
        tint: DSTheme.secondaryLabel
        Accessible.name: counts.isPaused ? lang.t("Resume", "Retomar") : lang.t("Pause", "Pausar")
        onClicked: counts.togglePause()
        IGTip {
            text: parent.Accessible.name
        }
    }
}
