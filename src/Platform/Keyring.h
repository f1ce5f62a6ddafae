#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Completion.h"
#include "Platform/Result.h"
#include "Platform/Time.h"

#include <QByteArray>

class Clock;

/// Secrets that the desktop keeps, each under a service name and a key.
class Keyring {
public:
    struct Error {
        /// The keyring's own status number.
        int status = 0;
        QString text;
    };

    template <typename T>
    using Outcome = QCoro::Task<Result<T, Error>>;

    virtual ~Keyring() = default;

    /// None when there is no such entry. Each throws `Cancelled` as soon as `stop` is requested.
    virtual Outcome<std::optional<QByteArray>> read(QString service, QString key, std::stop_token stop) = 0;
    /// Replaces the entry or makes it.
    virtual Outcome<Nothing> write(QString service, QString key, QString text, std::stop_token stop) = 0;
    /// An entry that is not there is no failure.
    virtual Outcome<Nothing> remove(QString service, QString key, std::stop_token stop) = 0;
};

/// The desktop's keyring through the Secret Service. A locked keyring can hold a request for ever, so requests go one
/// at a time and each gives up after a while; the one that gave up is left to end by itself.
class SystemKeyring : public Keyring {
public:
    explicit SystemKeyring(Clock& clock);

    Outcome<std::optional<QByteArray>> read(QString service, QString key, std::stop_token stop) override;
    Outcome<Nothing> write(QString service, QString key, QString text, std::stop_token stop) override;
    Outcome<Nothing> remove(QString service, QString key, std::stop_token stop) override;

    static constexpr Duration patience = 20s;

private:
    Clock& m_clock;
    /// Resolved when the last request that was asked for has ended.
    Completion<> m_lastTurn;
};
