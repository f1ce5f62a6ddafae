#pragma once

#include "Platform/Clock.h"
#include "Platform/HttpRequestParser.h"
#include "Platform/HttpServer.h"

#include <QTcpSocket>
#include <QTimer>

/// One client of an `HttpServer`. Answers its requests in order and deletes itself when the client is gone.
class HttpConnection : public QObject {
    Q_OBJECT

public:
    HttpConnection(QTcpSocket* socket, HttpServer::Handler handler, HttpServer::Limits limits, QObject* parent);

    void drop();
    bool isDropped() const { return m_state == State::dropped; }

private:
    enum class State { reading, answering, closing, dropped };

    void read();
    QCoro::Task<> answer(std::stop_token stop);
    void send(const HttpResponse& response, bool keepAlive, bool withBody = true);
    void endOutput();
    /// Gives the client its patience afresh.
    void waitForClient();
    void stopWaiting();

    QTcpSocket* m_socket;
    HttpServer::Handler m_handler;
    HttpRequestParser m_parser;
    QByteArray m_input;
    State m_state = State::reading;
    std::chrono::milliseconds m_patienceLength;
    QTimer m_patience;
    std::optional<Alarm> m_patienceAlarm;
    TaskScope m_tasks;
};
