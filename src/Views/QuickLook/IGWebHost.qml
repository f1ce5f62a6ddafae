import QtQuick
import QtWebEngine
import Quenlith.QuickLook

// The page of a profile browser: a web view on the shared session that tells its model how each load ended. It is
// made with the browser and destroyed with it.
WebEngineView {
    id: web

    required property IGProfilePreviewModel model

    // An error that the server sent with a page of its own shows that page; one without shows the error card.
    function report(status, domain, code, text) {
        if (web.model.isServerError(status, domain))
            runJavaScript("!!(document.body && document.body.innerHTML.trim())",
                          hasBody => web.model.loadReported(status, domain, code, text, hasBody === true))
        else
            web.model.loadReported(status, domain, code, text, false)
    }

    profile: model.profile
    settings.errorPageEnabled: false
    settings.focusOnNavigationEnabled: false
    onLoadingChanged: info => report(info.status, info.errorDomain, info.errorCode, info.errorString)
    onJavaScriptDialogRequested: request => {
        request.accepted = true
        request.dialogReject()
    }
    onFileDialogRequested: request => {
        request.accepted = true
        request.dialogReject()
    }

    Binding { target: web.model; property: "currentUrl"; value: web.url }
    Binding { target: web.model; property: "isLoading"; value: web.loading }
    Binding { target: web.model; property: "progress"; value: web.loadProgress / 100 }
    Binding { target: web.model; property: "canGoBack"; value: web.canGoBack }
    Component.onCompleted: model.webView = web
}
