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
        visible: counters.sheet.showsFollowerTile
        label: Lang.t("Followers", "Seguidores")
        count: counters.sheet.downloadedFollowers
        tone: DSTheme.pink
    }
    IGImportCounter {
        visible: counters.sheet.showsFollowingTile
        label: Lang.t("Following", "Seguindo")
        count: counters.sheet.downloadedFollowing
        tone: DSTheme.violet
    }
}
