#pragma once

#include "Instagram/Journal/IGMCPClient.h"
#include "Instagram/Journal/IGMCPError.h"
#include "Platform/Keyring.h"

/// The assistants' bearer tokens in the desktop's keyring: one entry per client under the service name, its key the
/// client's name, its secret the token as text.
class IGMCPKeychain {
public:
    IGMCPKeychain(Keyring& keyring, QString service);

    const QString& service() const { return m_service; }

    /// None when the client has no token. A secret that is empty or not UTF-8 is an error.
    QCoro::Task<Result<std::optional<QString>, IGMCPError>> token(IGMCPClient client, std::stop_token stop);
    /// Makes a new token, stores it in place of the old one and returns it.
    QCoro::Task<Result<QString, IGMCPError>> create(IGMCPClient client, std::stop_token stop);
    /// A client without a token is no failure.
    QCoro::Task<Result<Nothing, IGMCPError>> remove(IGMCPClient client, std::stop_token stop);

    /// 64 lower-case hexadecimal digits of 32 bytes from the system's secure generator.
    static QString newToken();

private:
    Keyring& m_keyring;
    QString m_service;
};

/// "Could not access Keychain (5)."
IGMCPError keychainError(int status);
