import QtQuick
import QtWebEngine

// The engine's view has no public C++ interface. This is the part of it that WebView needs.
WebEngineView {
    id: root
    required property QtObject host

    function addStartScript(source: string) {
        const script = WebEngine.script();
        script.name = "start" + userScripts.collection.length;
        script.sourceCode = source;
        script.injectionPoint = WebEngineScript.DocumentCreation;
        script.worldId = WebEngineScript.MainWorld;
        userScripts.insert(script);
    }

    function loadBlank(origin: url) {
        loadHtml("<!doctype html>", origin);
    }

    function run(source: string, isInPageWorld: bool) {
        runJavaScript(source, isInPageWorld ? WebEngineScript.MainWorld : WebEngineScript.ApplicationWorld);
    }

    function startCall(source: string, token: string) {
        runJavaScript(source, WebEngineScript.MainWorld, started => root.host.callStarted(token, started === true));
    }

    function collectCall(source: string, token: string) {
        runJavaScript(source, WebEngineScript.ApplicationWorld,
                      outcome => root.host.callCollected(token, typeof outcome === "string", outcome ?? ""));
    }

    function refuse(request) {
        request.accepted = true;
        request.dialogReject();
    }

    audioMuted: true
    activeFocusOnPress: false
    settings.errorPageEnabled: false
    settings.autoLoadIconsForPage: false
    settings.focusOnNavigationEnabled: false

    onLoadingChanged: info => host.loadReported(info.status, info.errorCode, info.errorString)
    onUrlChanged: host.addressChanged()
    onJavaScriptConsoleMessage: (level, message) => host.consoleMessage(message)
    onRenderProcessTerminated: host.rendererDied()
    onJavaScriptDialogRequested: request => refuse(request)
    onAuthenticationDialogRequested: request => refuse(request)
    onFileDialogRequested: request => refuse(request)
}
