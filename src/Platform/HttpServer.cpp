/*
 * Listens on the loopback address and wraps each accepted socket in an `HttpConnection`. The
 * listener is the parent of the connections, so its list of children serves as the register that
 * `accept` counts and `close` walks.
 */
#include "Platform/HttpServer.h"

#include "Platform/HttpConnection.h"

#include <QTcpServer>

HttpServer::HttpServer(Handler handler)
    : HttpServer(std::move(handler), Limits())
{
}

HttpServer::HttpServer(Handler handler, Limits limits)
    : m_handler(std::move(handler))
    , m_limits(limits)
    , m_listener(std::make_unique<QTcpServer>())
{
    QObject::connect(m_listener.get(), &QTcpServer::newConnection, [this] { accept(); });
}

HttpServer::~HttpServer()
{
    close();
}

Result<Nothing, HttpServer::ListenError> HttpServer::listen(quint16 port)
{
    if (m_listener->listen(QHostAddress::LocalHost, port))
        return {};
    return Failure(
        ListenError{m_listener->serverError() == QAbstractSocket::AddressInUseError, m_listener->errorString()});
}

quint16 HttpServer::port() const
{
    return m_listener->serverPort();
}

void HttpServer::close()
{
    m_listener->close();
    // `drop` only schedules deletion, so the connections stay valid throughout the loop.
    for (HttpConnection* connection : m_listener->findChildren<HttpConnection*>())
        connection->drop();
}

void HttpServer::accept()
{
    while (QTcpSocket* socket = m_listener->nextPendingConnection()) {
        // The oldest gives way, so that clients which only hold connections open cannot lock the others out.
        auto open = m_listener->findChildren<HttpConnection*>();
        // Dropped connections remain children until the event loop deletes them and must not count
        // towards the limit.
        open.removeIf([](const HttpConnection* connection) { return connection->isDropped(); });
        // Children are listed in order of creation. At a limit of 256 with 256 open, the first
        // goes and the new one makes 256 again.
        if (open.size() >= m_limits.connections)
            open.first()->drop();
        new HttpConnection(socket, m_handler, m_limits, m_listener.get());
    }
}
