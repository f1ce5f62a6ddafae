#pragma once

#include "MCP/IGMCPHTTP.h"
#include "MCP/IGMCPKeychain.h"

#include <QObject>
#include <QSet>

class IGMCPTools;
class Settings;

/// The switch of the local endpoint, its state, and the assistants' tokens. Everything here is for the main thread.
class IGMCPService : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 8765;
    static constexpr auto keychainService = u"com.halvenor.quenlith.mcp";

    class State {
    public:
        enum class Kind { off, starting, listening, stopping, failed };

        State(Kind kind = Kind::off, QString failure = {})
            : m_kind(kind)
            , m_failure(std::move(failure))
        {
        }

        Kind kind() const { return m_kind; }
        /// "Active"; a failure is its own text.
        QString title() const;

        bool operator==(const State&) const = default;

    private:
        Kind m_kind;
        QString m_failure;
    };

    /// Reads the switch; touches neither the keyring nor the network.
    IGMCPService(Settings& settings, Clock& clock, Keyring& keyring, IGMCPTools& tools, quint16 port = defaultPort);
    ~IGMCPService() override;

    bool isEnabled() const { return m_enabled; }
    const State& state() const { return m_state; }
    const QSet<IGMCPClient>& authorized() const { return m_authorized; }
    const std::optional<QString>& keychainError() const { return m_keychainError; }

    /// "http://127.0.0.1:8765/mcp", with the port that the endpoint listens on.
    QString url() const;

    /// Starts the endpoint when the switch is on and none runs, and reloads the tokens meanwhile.
    void start();
    void setEnabled(bool on);

    /// These ask the keyring and return at once; they take their turns, one keyring request at a time.
    void refreshCredentials();
    void generate(IGMCPClient client);
    void revoke(IGMCPClient client);
    /// Whether one of them has yet to hear from the keyring.
    bool isBusy() const { return m_requests > 0; }

    /// What the user pastes into the assistant's set-up, with its token; none when it has none.
    std::optional<QString> configuration(IGMCPClient client) const;

    /// The client whose token the value of an Authorization field carries. Nobody's while the switch is off.
    std::optional<IGMCPClient> client(const QByteArray& authorization) const;

signals:
    /// Any of the above may read differently now.
    void changed();

private:
    QCoro::Task<> reload(std::stop_token stop);
    QCoro::Task<> create(IGMCPClient client, std::stop_token stop);
    QCoro::Task<> remove(IGMCPClient client, std::stop_token stop);
    /// Runs a keyring request, counted while it lasts.
    void ask(std::function<QCoro::Task<>(std::stop_token)> request);

    void setState(State state);
    void setTokens(QHash<IGMCPClient, QString> tokens);
    void setKeychainError(std::optional<QString> error);

    Settings& m_settings;
    Clock& m_clock;
    IGMCPTools& m_tools;
    quint16 m_port;
    bool m_enabled;
    State m_state;
    QSet<IGMCPClient> m_authorized;
    std::optional<QString> m_keychainError;
    IGMCPKeychain m_keychain;
    QHash<IGMCPClient, QString> m_tokens;
    std::unique_ptr<IGMCPHTTP> m_listener;
    int m_requests = 0;
    TaskScope m_tasks;
};
