import QtQuick
import Quenlith.Kit

// Where a list has nothing to show, or cannot be shown.
IGEmptyList {
    required property var row

    icon: row.icon
    title: row.title
    subtitle: row.subtitle
}
