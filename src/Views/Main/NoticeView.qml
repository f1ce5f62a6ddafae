import QtQuick
import Quenlith.Kit
import Quenlith.Main

// Where a list has nothing to show, or cannot be shown.
IGEmptyList {
    required property noticeRow row

    icon: row.icon
    title: row.title
    subtitle: row.subtitle
}
