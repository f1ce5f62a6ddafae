#pragma once

#include "Platform/Keyring.h"
#include "Platform/Time.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QTcpSocket>

#include <memory>

/// Read as the endpoint reads a body, which tells integers from other numbers.
QJsonValue parseJson(QByteArrayView json);

/// A client that speaks raw HTTP/1.1, to send what a well-behaved one never would.
class RawClient {
public:
    explicit RawClient(quint16 port);

    void send(QByteArrayView bytes);
    /// Ends our direction only, as a client that has said all it will.
    void halfClose();

    /// Waits for the next whole answer; empty when the server closed the connection first.
    QByteArray answer();
    /// Whether the server closes the connection, having sent nothing more.
    bool isClosedBy(Duration limit = 10s);

private:
    std::optional<qsizetype> answerLength() const;

    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_input;
};

/// A POST to /mcp with these header lines (each ending "\r\n") and body.
QByteArray post(QByteArrayView headers, QByteArrayView body);
/// The status of an answer, or 0.
int statusOf(QByteArrayView answer);
QByteArray bodyOf(QByteArrayView answer);

/// A keyring in memory, which can be made to fail.
class FakeKeyring : public Keyring {
public:
    Outcome<std::optional<QByteArray>> read(QString service, QString key, std::stop_token stop) override;
    Outcome<Nothing> write(QString service, QString key, QString text, std::stop_token stop) override;
    Outcome<Nothing> remove(QString service, QString key, std::stop_token stop) override;

    /// By service and key.
    QHash<QString, QByteArray> secrets;
    /// Every request fails with this status while it is set.
    std::optional<int> failure;
};
