#pragma once

#include "MCP/IGMCPHTTP.h"
#include "MCP/IGMCPKeychain.h"

#include <QObject>
#include <QSet>
#include <QThread>

#include <atomic>
#include <mutex>

class IGMCPTools;
class Settings;

/// The switch of the local endpoint, its state, and the assistants' tokens. Everything here is for the main thread,
/// except `client`.
///
/// The endpoint runs on a thread of its own, so that an assistant is answered while the window is busy: the gate and
/// the tools that only read answer there, and the tools that change something take their turns on the main thread,
/// in the order in which they came.
class IGMCPService : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 8765;
    // Stored tokens are found under this name, so it never follows a change of the application's id.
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
    IGMCPService(Settings& settings, Keyring& keyring, IGMCPTools& tools, quint16 port = defaultPort);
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
    /// Ends the endpoint and its thread without turning the switch off, before the tools that it calls go.
    void stopServing();

    /// These ask the keyring and return at once; they take their turns, one keyring request at a time.
    void refreshCredentials();
    void generate(IGMCPClient client);
    void revoke(IGMCPClient client);
    /// Whether one of them has yet to hear from the keyring.
    bool isBusy() const { return m_requests > 0; }

    /// What the user pastes into the assistant's set-up, with its token; none when it has none.
    std::optional<QString> configuration(IGMCPClient client) const;

    /// The client whose token the value of an Authorization field carries. Nobody's while the switch is off. Any
    /// thread may ask, and it never waits for the main thread.
    std::optional<IGMCPClient> client(const QByteArray& authorization) const;

    /// The tool calls that the endpoint has handed to the main thread and that have not run yet.
    int callsWaiting() const { return m_waiting; }

signals:
    /// Any of the above may read differently now.
    void changed();

private:
    QCoro::Task<> reload(std::stop_token stop);
    QCoro::Task<> create(IGMCPClient client, std::stop_token stop);
    QCoro::Task<> remove(IGMCPClient client, std::stop_token stop);
    /// Runs a keyring request, counted while it lasts.
    void ask(std::function<QCoro::Task<>(std::stop_token)> request);

    /// On the endpoint's thread: a reading tool answers there; any other call waits for its turn on the main thread.
    QCoro::Task<QJsonObject> serve(QString name, QJsonValue arguments, IGMCPClient client, std::stop_token stop);
    /// On the main thread: runs a call that the endpoint handed over, once the tools can answer.
    void perform(const QString& name, const QJsonValue& arguments, IGMCPClient client, int generation,
                 const std::function<void(const QJsonObject&)>& answer);
    void closeListener();

    void setState(State state);
    void setTokens(QHash<IGMCPClient, QString> tokens);
    void setKeychainError(std::optional<QString> error);

    Settings& m_settings;
    IGMCPTools& m_tools;
    quint16 m_port;
    quint16 m_listeningPort = 0;
    bool m_enabled;
    State m_state;
    QSet<IGMCPClient> m_authorized;
    std::optional<QString> m_keychainError;
    IGMCPKeychain m_keychain;
    QHash<IGMCPClient, QString> m_tokens;
    int m_requests = 0;

    // What the endpoint's thread reads of the switch and the tokens, a copy kept under its own lock.
    mutable std::mutex m_gateLock;
    bool m_gateEnabled = false;
    QHash<IGMCPClient, QString> m_gateTokens;

    std::unique_ptr<QThread> m_serverThread;
    /// Lives on the endpoint's thread, where the answers of the main thread are handed back.
    std::unique_ptr<QObject> m_serverContext;
    /// Made, used and destroyed on the endpoint's thread.
    std::unique_ptr<IGMCPHTTP> m_listener;
    /// Counts the endpoints started, so that a call that one of them handed over is dropped once it has closed.
    std::atomic<int> m_generation = 0;
    std::atomic<int> m_waiting = 0;
    TaskScope m_calls;
    TaskScope m_tasks;
};
