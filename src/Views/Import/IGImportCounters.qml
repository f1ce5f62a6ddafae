import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The downloaded counts of the lists that the sheet's scope covers.
RowLayout {
    id: counters

    required property IGImportSheetModel sheet

    spacing: 12
    Layout.fillWidth: true

    IGImportCounter {
        visible: counters.sheet.run.showsFollowerTile
        label: Lang.t("Followers", "Seguidores")
        count: counters.sheet.run.downloadedFollowers
        tone: DSTheme.pink
    }
    IGImportCounter {
        visible: counters.sheet.run.showsFollowingTile
        label: Lang.t("Following", "Seguindo")
        count: counters.sheet.run.downloadedFollowing
        tone: DSTheme.violet
    }
}
