/*
 * Drives one client socket through the states reading, answering, closing and dropped. `read`
 * feeds the parser until a request is complete, `answer` awaits the handler, and `send` writes the
 * response and goes back to reading or on to closing. Only one request is answered at a time;
 * pipelined ones wait in `m_input` or the socket. Every ending goes through `drop`, which cancels
 * the handler and schedules deletion.
 */
#include "Platform/HttpConnection.h"

#include <llhttp.h>
#include <sys/socket.h>

namespace {

// Bounds two things: what the socket reads ahead, and the unsent output at which `read` stops
// taking requests. It comes to 262144 bytes.
constexpr qint64 bufferBytes = 256 << 10;

/// "Method Not Allowed" of METHOD_NOT_ALLOWED.
QByteArray titleCase(QByteArrayView name)
{
    QByteArrayList words = name.toByteArray().split('_');
    for (QByteArray& word : words) {
        if (word != "OK")
            word = word.left(1) + word.mid(1).toLower();
    }
    return words.join(' ');
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
#define REASON(number, name, text)                                                                                     \
    case number: return titleCase(#text);
        HTTP_STATUS_MAP(REASON)
#undef REASON
    }
    // A status that llhttp does not list gets an empty phrase, and the status line then ends after
    // the space.
    return {};
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, HttpServer::Handler handler, HttpServer::Limits limits,
                               QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler))
    , m_parser(limits.headBytes, limits.bodyBytes)
{
    socket->setParent(this);
    socket->setReadBufferSize(bufferBytes);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::read);
    connect(socket, &QTcpSocket::disconnected, this, &HttpConnection::drop);
    // `read` stops when too much output is unsent, and the client may send nothing more to wake
    // it. Progress in writing has to restart it.
    connect(socket, &QTcpSocket::bytesWritten, this, [this] { m_state == State::closing ? endOutput() : read(); });

    m_patienceLength = limits.patience;
    if (limits.clock)
        m_patienceAlarm.emplace(*limits.clock);
    m_patience.setSingleShot(true);
    m_patience.callOnTimeout(this, &HttpConnection::drop);
    waitForClient();
}

// Incoming bytes do not restart this, so a client that trickles a request in still has to finish
// it within one span of patience.
void HttpConnection::waitForClient()
{
    if (m_patienceAlarm)
        m_patienceAlarm->start(m_patienceLength, [this] { drop(); });
    else
        m_patience.start(m_patienceLength);
}

void HttpConnection::stopWaiting()
{
    if (m_patienceAlarm)
        m_patienceAlarm->stop();
    m_patience.stop();
}

void HttpConnection::drop()
{
    // Makes a second call harmless, such as one from `close()` while the deletion is still
    // pending.
    if (std::exchange(m_state, State::dropped) == State::dropped)
        return;
    stopWaiting();
    // Comes before `abort()`, whose `disconnected` signal would otherwise call back into here.
    m_socket->disconnect(this);
    m_socket->abort();
    m_tasks.cancel();
    // A slot or the coroutine of this very object may be the caller, so deletion is left to the
    // event loop.
    deleteLater();
}

void HttpConnection::read()
{
    if (m_state == State::closing)
        m_socket->readAll();

    // A client that sends requests but reads no answers is made to wait.
    while (m_state == State::reading && m_socket->bytesToWrite() < bufferBytes) {
        // Bytes left over from the last parse belong to the next request and must be used up
        // before newer ones are read.
        if (m_input.isEmpty())
            m_input = m_socket->readAll();

        switch (m_parser.parse(m_input)) {
        case HttpRequestParser::Step::needsMore:
            // The parser has consumed all of `m_input` here, so another round only makes sense if
            // the socket holds more.
            if (m_socket->bytesAvailable() == 0)
                return;
            break;
        case HttpRequestParser::Step::expectsContinue: m_socket->write("HTTP/1.1 100 Continue\r\n\r\n"); break;
        case HttpRequestParser::Step::malformed: send(HttpResponse::make(400), false); break;
        case HttpRequestParser::Step::headTooLarge: send(HttpResponse::make(431), false); break;
        case HttpRequestParser::Step::request:
            // Leaving `reading` keeps further requests unparsed until this one is answered.
            // Patience stops too: the handler's time is not the client's.
            m_state = State::answering;
            stopWaiting();
            m_tasks.start([this](std::stop_token stop) { return answer(stop); });
            return;
        }
    }
}

QCoro::Task<> HttpConnection::answer(std::stop_token stop)
{
    HttpRequest request = m_parser.takeRequest();
    // Noted now, because the request is moved into the handler.
    const bool withBody = request.method != "HEAD";
    // This is what the client gets if the handler throws an ordinary exception.
    HttpResponse response = HttpResponse::make(500);
    try {
        response = co_await m_handler(std::move(request), stop);
    } catch (const Cancelled&) {
        // Without a stop request the handler cancelled by itself, and the connection still has to
        // be dropped.
        if (!stop.stop_requested())
            drop();
        throw;
    } catch (const std::exception& error) {
        qCritical("A request ended with an unhandled error: %s", error.what());
    }
    // A handler may return normally although the connection was dropped meanwhile. Sending would
    // then overwrite the state `dropped`.
    throwIfCancelled(stop);
    send(response, m_parser.keepsAlive(), withBody);
    // Pipelined bytes already in `m_input` bring no new `readyRead`. The call is queued so that
    // this coroutine ends before the next request starts one.
    QMetaObject::invokeMethod(this, &HttpConnection::read, Qt::QueuedConnection);
}

void HttpConnection::send(const HttpResponse& response, bool keepAlive, bool withBody)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                      + (response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) + "\r\n";
    for (const auto& [name, value] : response.headers.fields)
        head += name + ": " + value + "\r\n";
    // An answer to HEAD still states the length of the body that is left out.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += keepAlive ? "\r\n" : "Connection: close\r\n\r\n";

    m_state = keepAlive ? State::reading : State::closing;
    waitForClient();
    m_socket->write(withBody ? head + response.body : head);
}

void HttpConnection::endOutput()
{
    // Closing outright while the client still sends would reset the connection and lose it the answer. So only our
    // direction ends, and its input is discarded until it closes or patience runs out.
    if (m_socket->bytesToWrite() == 0)
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    m_socket->readAll();
}
