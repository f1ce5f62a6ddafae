/*
 * Translates between completions that callers wait on and a QML item that shows the page. One load
 * at a time is held in m_load, and script calls are held in m_calls under random tokens. A token
 * travels with its script and comes back in the item's reports to say which call they concern. A
 * finished load, a change of address or a console message that equals a token makes the view
 * collect results, and the collected JSON settles the call. A call is removed as it is settled, so
 * later reports with its token have no effect.
 */
#include "Platform/Web/WebView.h"

#include "Platform/Web/PageScript.h"
#include "Platform/Web/WebProfile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QUuid>
#include <QWebEngineLoadingInfo>

namespace {

template <typename T>
void resolveLater(Completion<T> completion, T outcome)
{
    // The queued function holds the completion and the outcome but not the view, so it still
    // delivers after the view is destroyed.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [completion, outcome] { completion.resolve(outcome); }, Qt::QueuedConnection);
}

/// Calls the function that a script file holds. `more` is source text: further arguments, each after a comma.
QString invocation(const QString& fileName, const QString& token, const QString& more = {})
{
    // Passing all the values in one arg() call matters: chained calls would also replace a "%2"
    // that occurs inside the script's text.
    return u"(%1)(\"%2\"%3)"_s.arg(pageScript(fileName), token, more);
}

} // namespace

WebView::WebView(WebProfile& profile, const QStringList& startScripts)
{
    // The item reports back to this object through "host". Asking for the engine's profile starts
    // the engine if it is not running yet.
    const QVariantMap properties{{u"host"_s, QVariant::fromValue<QObject*>(this)},
                                 {u"profile"_s, QVariant::fromValue(profile.engineProfile())}};
    QQmlComponent component(&profile.qmlEngine(), QUrl(u"qrc:/web/WebView.qml"_s));
    m_item.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!m_item)
        qFatal("The web engine's QML module is not installed: %s", qPrintable(component.errorString()));

    // The scripts go in before any load is begun, so the first document gets them too.
    for (const QString& source : startScripts)
        QMetaObject::invokeMethod(m_item.get(), "addStartScript", Q_ARG(QString, source));
}

WebView::~WebView()
{
    // Without this, whoever still waits would hear nothing until their time limit.
    failEverything(u"The page was closed."_s);
    m_item.reset();
}

void WebView::setSize(QSize size)
{
    m_item->setSize(size);
}

QUrl WebView::url() const
{
    return m_item->property("url").toUrl();
}

qint64 WebView::rendererProcessId() const
{
    return m_item->property("renderProcessPid").toLongLong();
}

bool WebView::isReadyToLoad() const
{
    // A page can also be loading through a navigation of its own, while m_load is empty, so the
    // item is asked as well.
    return !m_isDead && !m_load && !m_item->property("loading").toBool();
}

WebView::Load WebView::load(const QUrl& url)
{
    // Stored before the address is set, so that a report made during that step already finds it.
    const Load load = m_load.emplace();
    m_item->setProperty("url", url);
    return load;
}

WebView::Load WebView::loadBlank(const QUrl& origin)
{
    const Load load = m_load.emplace();
    QMetaObject::invokeMethod(m_item.get(), "loadBlank", Q_ARG(QUrl, origin));
    return load;
}

WebView::Call WebView::call(const QString& body, const QJsonObject& arguments)
{
    // This form is 32 hexadecimal digits without braces or dashes, so it fits between quotes
    // without escaping.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // Looking up a new token creates its completion in the table; the caller gets a copy tied to
    // the same outcome.
    const Call call = m_calls[token];

    const QString values = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    // Arguments {"a":1,"b":2} with the body "return a + b" give an async function taking ({a,b}),
    // followed by the JSON as its input. The keys must therefore be valid JavaScript parameter
    // names. The line breaks around the body keep a closing line comment in it from swallowing the
    // brace.
    const QString functionAndValues =
        u", async ({%1}) => {\n%2\n}, %3"_s.arg(arguments.keys().join(u','), body, values);
    const QString listen = invocation(u"callListen.js"_s, token);
    const QString start = invocation(u"callStart.js"_s, token, functionAndValues);
    QMetaObject::invokeMethod(m_item.get(), "run", Q_ARG(QString, listen), Q_ARG(bool, false));
    QMetaObject::invokeMethod(m_item.get(), "startCall", Q_ARG(QString, start), Q_ARG(QString, token));
    return call;
}

void WebView::run(const QString& script)
{
    if (!m_isDead)
        QMetaObject::invokeMethod(m_item.get(), "run", Q_ARG(QString, script), Q_ARG(bool, true));
}

// A page sent with status 404 ends the load with its address, while a negative code ends it with
// the error text. A stopped load leaves m_load waiting.
void WebView::loadReported(int status, int errorCode, const QString& errorText)
{
    if (status == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    collectAll();

    // The engine reports an HTTP error as a failure with that status, and its own failures with negative codes.
    // A load that was stopped is one that the page replaced by another, whose end is still to come.
    if (status == QWebEngineLoadingInfo::LoadSucceededStatus || errorCode >= 400)
        endLoad(url());
    else if (status == QWebEngineLoadingInfo::LoadFailedStatus)
        endLoad(Failure(errorText));
}

void WebView::consoleMessage(const QString& message)
{
    // The page's other console output matches no pending token and is ignored.
    if (m_calls.contains(message))
        collect(message);
}

void WebView::rendererDied()
{
    // This is never reset: a dead view takes no further load, and its owner has to make a new one.
    m_isDead = true;
    failEverything(u"The page's process ended."_s);
}

void WebView::callStarted(const QString& token, bool hasStarted)
{
    // A successful start settles nothing; the call stays pending until its outcome is collected.
    if (!hasStarted)
        endCall(token, Failure(u"The script could not be run."_s));
}

void WebView::callCollected(const QString& token, bool isSameDocument, const QString& outcome)
{
    if (!isSameDocument)
        return endCall(token, Failure(u"The page was left before the script ended."_s));
    // No outcome yet: the call stays pending and can be collected again later.
    if (outcome.isEmpty())
        return;
    const QJsonObject object = QJsonDocument::fromJson(outcome.toUtf8()).object();
    // The key's presence decides, not its value: {"value":null} succeeds with null, and
    // {"error":"x"} fails with "x".
    if (object.contains(u"value"))
        endCall(token, object[u"value"]);
    else
        endCall(token, Failure(object[u"error"].toString()));
}

void WebView::collect(const QString& token)
{
    const QString source = invocation(u"callCollect.js"_s, token);
    QMetaObject::invokeMethod(m_item.get(), "collectCall", Q_ARG(QString, source), Q_ARG(QString, token));
}

void WebView::collectAll()
{
    // Only the document itself can tell whether a navigation has replaced it.
    for (const QString& token : m_calls.keys())
        collect(token);
}

void WebView::endLoad(Result<QUrl> outcome)
{
    // Emptying m_load first means a second report of the same end finds nothing to settle.
    if (const std::optional<Load> load = std::exchange(m_load, std::nullopt))
        resolveLater(*load, std::move(outcome));
}

void WebView::endCall(const QString& token, Result<QJsonValue> outcome)
{
    if (m_calls.contains(token))
        resolveLater(m_calls.take(token), std::move(outcome));
}

// The loop runs over a copy of the tokens, because endCall removes each entry from the table.
void WebView::failEverything(const QString& reason)
{
    endLoad(Failure(reason));
    for (const QString& token : m_calls.keys())
        endCall(token, Failure(reason));
}
