import QtQuick
import QtWebEngine
import Quenlith.Import

// The service's own login page, on the session that every engine shares: a login here logs them all in. A new page
// is made each time the view is shown.
Item {
    id: view

    IGLoginWebViewModel {
        id: login
    }

    WebEngineView {
        anchors.fill: parent
        profile: login.profile
        url: login.loginUrl
    }
}
