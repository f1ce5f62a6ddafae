/*
 * Runs the local HTTP endpoint on a thread of its own and keeps the switch, the state and the
 * bearer tokens that guard it. A request first passes `client`, which reads a locked copy of the
 * switch and tokens; `serve` then answers from published data on the endpoint's thread or posts
 * the call to `perform` on the main thread, whose answer is posted back. Keyring requests run as
 * tasks that end in `setTokens` or `setKeychainError`. The listener is created and destroyed by
 * blocking calls into its thread, so it must be closed before that thread's loop is told to quit.
 */
#include "MCP/IGMCPService.h"

#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "MCP/IGMCPTools.h"
#include "Platform/Completion.h"

#include <QScopeGuard>

namespace {

// Counted in bytes of the header value after the scheme, so a stored token of another length can
// never match.
constexpr qsizetype tokenBytes = 64;

/// Within single quotes of a POSIX shell.
QString shellQuoted(const QString& text)
{
    // A quote cannot be escaped inside single quotes, so each one closes the string, adds an
    // escaped quote and opens it again: it's becomes it'\''s.
    return QString(text).replace(u"'"_s, u"'\\''"_s);
}

/// Within a basic TOML string.
QString tomlEscaped(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (character == u'\\' || character == u'"')
            escaped += u'\\' + QString(character);
        else if (character.unicode() < 0x20 || character.unicode() == 0x7f)
            escaped += u"\\u%1"_s.arg(uint(character.unicode()), 4, 16, QChar(u'0'));
        else
            escaped += character;
    }
    return escaped;
}

/// Compares every byte whatever it finds, so that the time taken tells nothing of the token.
bool isSameToken(QByteArrayView presented, QByteArrayView stored)
{
    // The loop uses one index for both views, so unequal lengths must leave before it.
    if (presented.size() != stored.size())
        return false;
    unsigned char difference = 0;
    // Differing bits pile up and are never cleared: 0x61 against 0x63 leaves 0x02 set, whatever
    // the later bytes hold.
    for (qsizetype index = 0; index < presented.size(); ++index)
        difference |= static_cast<unsigned char>(presented[index] ^ stored[index]);
    return difference == 0;
}

} // namespace

QString IGMCPService::State::title() const
{
    switch (m_kind) {
    case Kind::off: return localized(u"Disabled", u"Desativado");
    case Kind::starting: return localized(u"Starting…", u"Iniciando…");
    case Kind::listening: return localized(u"Active", u"Ativo");
    case Kind::stopping: return localized(u"Stopping…", u"Encerrando…");
    case Kind::failed: return m_failure;
    }
    Q_UNREACHABLE();
}

// `m_gateEnabled` is initialised from `m_enabled`, which must therefore stay declared before it.
// The gate holds no tokens yet, so nobody is admitted until a reload has stored some.
IGMCPService::IGMCPService(Settings& settings, Keyring& keyring, IGMCPTools& tools, quint16 port)
    : m_settings(settings)
    , m_tools(tools)
    , m_port(port)
    , m_enabled(settings.get(Keys::igMCPEnabled))
    , m_keychain(keyring, QString::fromUtf16(keychainService))
    , m_gateEnabled(m_enabled)
{
}

IGMCPService::~IGMCPService()
{
    // The endpoint's callbacks hold `this`, so its thread has to end before any member is
    // destroyed.
    stopServing();
}

QString IGMCPService::url() const
{
    const quint16 port = m_listener && m_listeningPort != 0 ? m_listeningPort : m_port;
    return u"http://127.0.0.1:"_s + QString::number(port) + u"/mcp"_s;
}

void IGMCPService::start()
{
    // A failed start leaves `m_listener` null, so calling again tries the port once more; with a
    // running listener this does nothing.
    if (!m_enabled || m_listener)
        return;
    refreshCredentials();
    setState(State::Kind::starting);

    // Switching off closes only the listener. The thread and its context stay for the next start,
    // until `stopServing`.
    if (!m_serverThread) {
        m_serverThread = std::make_unique<QThread>();
        m_serverThread->setObjectName(u"MCP endpoint"_s);
        m_serverContext = std::make_unique<QObject>();
        m_serverContext->moveToThread(m_serverThread.get());
        m_serverThread->start();
    }
    const auto authenticate = [this](const QByteArray& authorization) { return client(authorization); };
    const auto call = [this](QString name, QJsonValue arguments, IGMCPClient caller, std::stop_token stop) {
        return serve(std::move(name), std::move(arguments), caller, std::move(stop));
    };
    // The endpoint is made on its thread, whose loop then serves it. A client's patience runs on real time there,
    // since the application's clock is for the main thread.
    std::optional<HttpServer::ListenError> failed;
    // The caller blocks until the lambda has run, which makes the captures by reference valid and
    // lets `failed` and `m_listener` be read afterwards without a lock. Called from the endpoint's
    // own thread, this would deadlock.
    QMetaObject::invokeMethod(
        m_serverContext.get(),
        [&] {
            auto listener = std::make_unique<IGMCPHTTP>(nullptr, authenticate, call);
            if (const auto listening = listener->listen(m_port); !listening) {
                failed = listening.error();
                return;
            }
            m_listeningPort = listener->port();
            m_listener = std::move(listener);
        },
        Qt::BlockingQueuedConnection);
    if (!failed) {
        setState(State::Kind::listening);
        return;
    }
    const QString port = QString::number(m_port);
    const QString failure =
        failed->isPortTaken
            ? localized(u"Port ", u"A porta ") + port + localized(u" is already in use.", u" já está em uso.")
            : localized(u"Could not start server on port ", u"Não foi possível iniciar o servidor na porta ") + port
                  + u": "_s + failed->text;
    setState({State::Kind::failed, failure});
}

void IGMCPService::setEnabled(bool on)
{
    m_enabled = on;
    {
        // The gate follows the switch before the listener is touched, so when switching off,
        // requests that still arrive during the shutdown are already refused.
        const std::scoped_lock lock(m_gateLock);
        m_gateEnabled = on;
    }
    m_settings.set(Keys::igMCPEnabled, on);
    if (on) {
        start();
        return;
    }
    if (m_listener) {
        setState(State::Kind::stopping);
        closeListener();
    }
    setState(State::Kind::off);
}

void IGMCPService::closeListener()
{
    if (!m_listener)
        return;
    QMetaObject::invokeMethod(
        m_serverContext.get(), [this] { m_listener.reset(); }, Qt::BlockingQueuedConnection);
    m_listeningPort = 0;
    // Calls that were handed over and have not run yet belong to clients that are gone.
    ++m_generation;
    // Raising the generation drops calls still in the event queue; cancelling reaches those
    // already waiting in `m_calls`. The listener is gone by now, so no further call can carry the
    // old number.
    m_calls.cancel();
}

void IGMCPService::stopServing()
{
    closeListener();
    if (!m_serverThread)
        return;
    // `closeListener` needed the loop running, hence quit comes after it. The context is deleted
    // only once the thread has finished, when no event can be delivered to it any more.
    m_serverThread->quit();
    m_serverThread->wait();
    m_serverThread.reset();
    m_serverContext.reset();
}

QCoro::Task<QJsonObject> IGMCPService::serve(QString name, QJsonValue arguments, IGMCPClient client,
                                             std::stop_token stop)
{
    // Until there is published data, even a reading tool falls through and waits for the main
    // thread.
    if (IGMCPTools::isReading(name)) {
        if (const IGMCPReadStatePtr state = m_tools.published())
            co_return m_tools.read(*state, name, arguments, client);
    }

    // Handed over in the order in which the calls came; the main thread runs its posted calls in that order.
    const auto result = std::make_shared<QJsonObject>();
    const Completion<> done;
    QObject* const server = m_serverContext.get();
    // The result is written on the endpoint's thread, where the waiting coroutine also reads it,
    // so it needs no lock. Shared ownership keeps it alive should the waiter end first.
    const auto answer = [server, result, done](const QJsonObject& value) {
        QMetaObject::invokeMethod(
            server,
            [result, done, value] {
                *result = value;
                done.resolve();
            },
            Qt::QueuedConnection);
    };
    // Counted before posting; otherwise the main thread could finish the call and take the count
    // below zero.
    ++m_waiting;
    QMetaObject::invokeMethod(
        this,
        [this, name, arguments, client, generation = int(m_generation), answer] {
            perform(name, arguments, client, generation, answer);
        },
        Qt::QueuedConnection);
    co_await done.wait(stop);
    co_return std::as_const(*result);
}

void IGMCPService::perform(const QString& name, const QJsonValue& arguments, IGMCPClient client, int generation,
                           const std::function<void(const QJsonObject&)>& answer)
{
    // A call handed over in generation 0 finds 1 here once the listener has closed, and is dropped
    // unanswered. Each way out of this method lowers `m_waiting` exactly once.
    if (generation != m_generation) {
        --m_waiting;
        return;
    }
    if (m_tools.published()) {
        answer(m_tools.call(name, arguments, client));
        --m_waiting;
        return;
    }
    // The history is still loading. The calls that wait for it resume in the order in which they began to wait.
    m_calls.start([this, name, arguments, client, answer](std::stop_token stop) -> QCoro::Task<> {
        // A guard rather than a last statement, so the count also falls if the coroutine is
        // destroyed while it waits.
        const auto counted = qScopeGuard([this] { --m_waiting; });
        co_await m_tools.whenReady(stop);
        answer(m_tools.call(name, arguments, client));
    });
}

void IGMCPService::refreshCredentials()
{
    ask([this](std::stop_token stop) { return reload(stop); });
}

void IGMCPService::generate(IGMCPClient client)
{
    ask([this, client](std::stop_token stop) { return create(client, stop); });
}

void IGMCPService::revoke(IGMCPClient client)
{
    ask([this, client](std::stop_token stop) { return remove(client, stop); });
}

void IGMCPService::ask(std::function<QCoro::Task<>(std::stop_token)> request)
{
    // Raised before the task starts, so `isBusy` is already true when the listeners of `changed`
    // ask.
    ++m_requests;
    emit changed();
    m_tasks.start([this, request](std::stop_token stop) -> QCoro::Task<> {
        co_await request(stop);
        --m_requests;
        emit changed();
    });
}

QCoro::Task<> IGMCPService::reload(std::stop_token stop)
{
    setKeychainError(std::nullopt);
    for (const IGMCPClient each : allCases<IGMCPClient>()) {
        const auto token = co_await m_keychain.token(each, stop);
        // Copied after the wait, so that changes made to `m_tokens` meanwhile are kept. A failed
        // read removes the client's token just as an absent one does.
        QHash<IGMCPClient, QString> tokens = m_tokens;
        if (token && *token)
            tokens.insert(each, **token);
        else
            tokens.remove(each);
        setTokens(tokens);
        if (!token)
            setKeychainError(token.error().message);
    }
}

QCoro::Task<> IGMCPService::create(IGMCPClient client, std::stop_token stop)
{
    const auto created = co_await m_keychain.create(client, stop);
    // On failure the tokens stay as they were, so an earlier token of this client is still
    // accepted.
    if (!created) {
        setKeychainError(created.error().message);
        co_return;
    }
    QHash<IGMCPClient, QString> tokens = m_tokens;
    tokens.insert(client, *created);
    setTokens(tokens);
    setKeychainError(std::nullopt);
}

QCoro::Task<> IGMCPService::remove(IGMCPClient client, std::stop_token stop)
{
    const auto removed = co_await m_keychain.remove(client, stop);
    if (!removed) {
        setKeychainError(removed.error().message);
        co_return;
    }
    QHash<IGMCPClient, QString> tokens = m_tokens;
    tokens.remove(client);
    setTokens(tokens);
    setKeychainError(std::nullopt);
}

std::optional<QString> IGMCPService::configuration(IGMCPClient client) const
{
    const auto token = m_tokens.constFind(client);
    if (token == m_tokens.constEnd())
        return std::nullopt;
    switch (client) {
    case IGMCPClient::codex:
        return u"[mcp_servers.quenlith]\nurl = \""_s + url() + u"\"\nhttp_headers = { Authorization = \"Bearer "_s
               + tomlEscaped(*token) + u"\" }"_s;
    case IGMCPClient::claude:
        return u"claude mcp add --transport http --scope local --header 'Authorization: Bearer "_s + shellQuoted(*token)
               + u"' -- quenlith "_s + url();
    }
    Q_UNREACHABLE();
}

std::optional<IGMCPClient> IGMCPService::client(const QByteArray& authorization) const
{
    // The scheme matches in any case. A value shorter than seven bytes fails here, which keeps
    // `sliced(7)` within range.
    if (authorization.left(7).toLower() != "bearer ")
        return std::nullopt;
    const QByteArrayView presented = QByteArrayView(authorization).sliced(7);
    if (presented.size() != tokenBytes)
        return std::nullopt;
    const std::scoped_lock lock(m_gateLock);
    if (!m_gateEnabled)
        return std::nullopt;
    for (const IGMCPClient each : allCases<IGMCPClient>()) {
        const auto stored = m_gateTokens.constFind(each);
        if (stored != m_gateTokens.constEnd() && isSameToken(presented, stored->toUtf8()))
            return each;
    }
    return std::nullopt;
}

void IGMCPService::setState(State state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    emit changed();
}

void IGMCPService::setTokens(QHash<IGMCPClient, QString> tokens)
{
    // The only place that changes the tokens: the main thread's map, the gate's copy and the set
    // of authorized clients are updated together, so the three agree when `changed` is emitted.
    m_tokens = std::move(tokens);
    {
        const std::scoped_lock lock(m_gateLock);
        m_gateTokens = m_tokens;
    }
    const QList<IGMCPClient> clients = m_tokens.keys();
    QSet<IGMCPClient> authorized(clients.begin(), clients.end());
    m_authorized = authorized;
    emit changed();
}

void IGMCPService::setKeychainError(std::optional<QString> error)
{
    if (error == m_keychainError)
        return;
    m_keychainError = std::move(error);
    emit changed();
}
