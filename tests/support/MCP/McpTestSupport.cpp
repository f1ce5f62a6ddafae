/*
 * Lets tests talk to an HTTP endpoint byte by byte and replaces the keyring with a map. RawClient
 * gathers what the socket delivers in one buffer and cuts whole answers off its front, so several
 * answers may arrive together and still be read one by one. The free functions build a request and
 * take an answer apart.
 */
#include "support/MCP/McpTestSupport.h"

#include "Core/JsonReader.h"
#include "support/TestClock.h"

#include <sys/socket.h>

QJsonValue parseJson(QByteArrayView json)
{
    // Stays undefined if the parser never hands over a value, which tells failed input from a JSON
    // null.
    QJsonValue value = QJsonValue::Undefined;
    JsonParser parser;
    (void)parser.parse(json, [&value](JsonValue parsed) { value = parsed.as<QJsonValue>(); });
    return value;
}

RawClient::RawClient(quint16 port)
    : m_socket(std::make_unique<QTcpSocket>())
{
    // The wait ends on a refused connection too, so a constructed client isn't necessarily
    // connected.
    m_socket->connectToHost(QHostAddress::LocalHost, port);
    (void)waitUntil([this] {
        const auto state = m_socket->state();
        return state != QAbstractSocket::HostLookupState && state != QAbstractSocket::ConnectingState;
    });
}

void RawClient::send(QByteArrayView bytes)
{
    m_socket->write(bytes.data(), bytes.size());
    m_socket->flush();
}

void RawClient::halfClose()
{
    // Hands pending bytes to the system before the sending side is shut. The receiving side stays
    // open, so answer() still works afterwards.
    m_socket->flush();
    ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
}

// Gives the size of the first answer in the buffer, or nothing until all of it is there. A head of
// 60 bytes with a content length of 5 needs 60 + 4 + 5 = 69 bytes. Without a content length the
// body counts as empty.
std::optional<qsizetype> RawClient::answerLength() const
{
    const qsizetype headEnd = m_input.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    qsizetype length = 0;
    for (const QByteArray& line : m_input.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // "100 Continue" has no body.
    if (m_input.startsWith("HTTP/1.1 100"))
        length = 0;
    if (m_input.size() < headEnd + 4 + length)
        return std::nullopt;
    return headEnd + 4 + length;
}

QByteArray RawClient::answer()
{
    (void)waitUntil([this] {
        m_input += m_socket->readAll();
        return answerLength() || m_socket->state() != QAbstractSocket::ConnectedState;
    });
    // Picks up bytes that came in just before the connection closed.
    m_input += m_socket->readAll();
    const std::optional<qsizetype> length = answerLength();
    if (!length)
        return {};
    const QByteArray whole = m_input.left(*length);
    // Later bytes stay in the buffer for the next call.
    m_input.remove(0, *length);
    return whole;
}

bool RawClient::isClosedBy(Duration limit)
{
    const bool closed = waitUntil(
        [this] {
            m_input += m_socket->readAll();
            return m_socket->state() != QAbstractSocket::ConnectedState;
        },
        limit);
    // Bytes left from earlier answers count as well, so read those with answer() first.
    return closed && m_input.isEmpty();
}

QByteArray post(QByteArrayView headers, QByteArrayView body)
{
    return "POST /mcp HTTP/1.1\r\n" + headers.toByteArray() + "Content-Length: " + QByteArray::number(body.size())
           + "\r\n\r\n" + body.toByteArray();
}

int statusOf(QByteArrayView answer)
{
    return answer.startsWith("HTTP/1.1 ") ? answer.sliced(9, 3).toInt() : 0;
}

QByteArray bodyOf(QByteArrayView answer)
{
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    return headEnd < 0 ? QByteArray() : answer.sliced(headEnd + 4).toByteArray();
}

Keyring::Outcome<std::optional<QByteArray>> FakeKeyring::read(QString service, QString key, std::stop_token)
{
    if (failure)
        co_return Failure(Error{*failure, u"failed"_s});
    const auto found = secrets.constFind(service + u'/' + key);
    co_return found == secrets.constEnd() ? std::optional<QByteArray>() : std::optional(*found);
}

Keyring::Outcome<Nothing> FakeKeyring::write(QString service, QString key, QString text, std::stop_token)
{
    // Checked before the map is touched, so a failed write leaves the stored secrets as they were.
    if (failure)
        co_return Failure(Error{*failure, u"failed"_s});
    secrets.insert(service + u'/' + key, text.toUtf8());
    co_return Nothing();
}

Keyring::Outcome<Nothing> FakeKeyring::remove(QString service, QString key, std::stop_token)
{
    if (failure)
        co_return Failure(Error{*failure, u"failed"_s});
    secrets.remove(service + u'/' + key);
    co_return Nothing();
}
