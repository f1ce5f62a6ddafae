import QtQuick
import QtWebEngine

// The page of a profile browser, made by its model in the session's own engine: a web view on the shared session
// that tells the model how each load ended and when its address, progress or history changed.
WebEngineView {
    id: web

    // Its model, untyped: the session's own engine, where the page is made, imports none of our modules.
    required property var host

    // An error that the server sent with a page of its own shows that page; one without shows the error card.
    function report(status, domain, code, text) {
        if (host.isServerError(status, domain))
            runJavaScript("!!(document.body && document.body.innerHTML.trim())",
                          hasBody => web.host.loadReported(status, domain, code, text, hasBody === true))
        else
            host.loadReported(status, domain, code, text, false)
    }

    function refuse(request) {
        request.accepted = true
        request.dialogReject()
    }

    objectName: "preview-page"
    settings.errorPageEnabled: false
    settings.focusOnNavigationEnabled: false
    onLoadingChanged: info => {
        host.viewChanged()
        report(info.status, info.errorDomain, info.errorCode, info.errorString)
    }
    onUrlChanged: host.viewChanged()
    onLoadProgressChanged: host.viewChanged()
    onCanGoBackChanged: host.viewChanged()
    onJavaScriptDialogRequested: request => refuse(request)
    onFileDialogRequested: request => refuse(request)
}
