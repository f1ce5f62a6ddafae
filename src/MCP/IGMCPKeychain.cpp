#include "MCP/IGMCPKeychain.h"

#include "Core/Language.h"
#include "Core/PlatformWords.h"

#include <QRandomGenerator>
#include <QStringDecoder>

IGMCPError keychainError(int status)
{
    return {u"keychain"_s, localized(u"Could not access %1 (%2).", u"Não foi possível acessar %1 (%2).")
                               .arg(PlatformWords::keychain(), QString::number(status))};
}

IGMCPKeychain::IGMCPKeychain(Keyring& keyring, QString service)
    : m_keyring(keyring)
    , m_service(std::move(service))
{
}

QString IGMCPKeychain::newToken()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), qsizetype(sizeof(words)));
    return QString::fromLatin1(bytes.toHex());
}

QCoro::Task<Result<std::optional<QString>, IGMCPError>> IGMCPKeychain::token(IGMCPClient client, std::stop_token stop)
{
    const auto read = co_await m_keyring.read(m_service, rawValue(client), stop);
    if (!read)
        co_return Failure(keychainError(read.error().status));
    if (!*read)
        co_return std::optional<QString>();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(**read);
    if (decoder.hasError() || text.isEmpty())
        co_return Failure(IGMCPError{
            u"keychain"_s, localized(u"Invalid token %1.", u"Token inválido %1.").arg(PlatformWords::inKeychain())});
    co_return std::optional(text);
}

QCoro::Task<Result<QString, IGMCPError>> IGMCPKeychain::create(IGMCPClient client, std::stop_token stop)
{
    const QString token = newToken();
    const auto written = co_await m_keyring.write(m_service, rawValue(client), token, stop);
    if (!written)
        co_return Failure(keychainError(written.error().status));
    co_return token;
}

QCoro::Task<Result<Nothing, IGMCPError>> IGMCPKeychain::remove(IGMCPClient client, std::stop_token stop)
{
    const auto removed = co_await m_keyring.remove(m_service, rawValue(client), stop);
    if (!removed)
        co_return Failure(keychainError(removed.error().status));
    co_return Nothing();
}
