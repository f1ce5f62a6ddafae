import QtQuick
import Quenlith.QuickLook

// Where a profile browser's page shows: its model puts its own web view here, sized to fill it.
Item {
    id: host

    required property IGProfilePreviewModel model

    Component.onCompleted: model.host = host
}
