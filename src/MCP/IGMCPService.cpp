#include "MCP/IGMCPService.h"

#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "MCP/IGMCPTools.h"

namespace {

constexpr qsizetype tokenBytes = 64;

/// Within single quotes of a POSIX shell.
QString shellQuoted(const QString& text)
{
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
    if (presented.size() != stored.size())
        return false;
    unsigned char difference = 0;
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

IGMCPService::IGMCPService(Settings& settings, Clock& clock, Keyring& keyring, IGMCPTools& tools, quint16 port)
    : m_settings(settings)
    , m_clock(clock)
    , m_tools(tools)
    , m_port(port)
    , m_enabled(settings.get(Keys::igMCPEnabled))
    , m_keychain(keyring, QString::fromUtf16(keychainService))
{
}

IGMCPService::~IGMCPService() = default;

QString IGMCPService::url() const
{
    const quint16 port = m_listener && m_listener->port() != 0 ? m_listener->port() : m_port;
    return u"http://127.0.0.1:"_s + QString::number(port) + u"/mcp"_s;
}

void IGMCPService::start()
{
    if (!m_enabled || m_listener)
        return;
    refreshCredentials();
    setState(State::Kind::starting);

    const auto authenticate = [this](const QByteArray& authorization) { return client(authorization); };
    const auto call = [this](const QString& name, const QJsonValue& arguments, IGMCPClient caller) {
        return m_tools.call(name, arguments, caller);
    };
    const auto ready = [this](std::stop_token stop) { return m_tools.whenReady(stop); };
    m_listener = std::make_unique<IGMCPHTTP>(m_clock, authenticate, call, ready);
    const auto listening = m_listener->listen(m_port);
    if (listening) {
        setState(State::Kind::listening);
        return;
    }
    m_listener.reset();
    const QString port = QString::number(m_port);
    const QString failure =
        listening.error().isPortTaken
            ? localized(u"Port ", u"A porta ") + port + localized(u" is already in use.", u" já está em uso.")
            : localized(u"Could not start server on port ", u"Não foi possível iniciar o servidor na porta ") + port
                  + u": "_s + listening.error().text;
    setState({State::Kind::failed, failure});
}

void IGMCPService::setEnabled(bool on)
{
    m_enabled = on;
    m_settings.set(Keys::igMCPEnabled, on);
    if (on) {
        start();
        return;
    }
    if (m_listener) {
        setState(State::Kind::stopping);
        m_listener.reset();
    }
    setState(State::Kind::off);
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
    if (!m_enabled || authorization.left(7).toLower() != "bearer ")
        return std::nullopt;
    const QByteArrayView presented = QByteArrayView(authorization).sliced(7);
    if (presented.size() != tokenBytes)
        return std::nullopt;
    for (const IGMCPClient each : allCases<IGMCPClient>()) {
        const auto stored = m_tokens.constFind(each);
        if (stored != m_tokens.constEnd() && isSameToken(presented, stored->toUtf8()))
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
    m_tokens = std::move(tokens);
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
