#pragma once

#include "Platform/Http.h"

#include <memory>

struct llhttp__internal_s;

/// Turns the bytes of one connection into requests, one at a time.
class HttpRequestParser {
public:
    enum class Step {
        needsMore,
        /// The client waits for "100 Continue" before it sends the body.
        expectsContinue,
        request,
        malformed,
        headTooLarge,
    };

    HttpRequestParser(qsizetype maxHeadBytes, qsizetype maxBodyBytes);
    ~HttpRequestParser();

    /// Takes from the front of `input` as far as the next step.
    Step parse(QByteArray& input);

    /// After `Step::request`.
    HttpRequest takeRequest();
    bool keepsAlive() const { return m_keepsAlive; }

private:
    struct Callbacks;

    int pauseAt(Step step);
    int countHead(size_t length);
    int refuseBody();

    std::unique_ptr<llhttp__internal_s> m_parser;
    qsizetype m_maxHeadBytes;
    qsizetype m_maxBodyBytes;
    HttpRequest m_request;
    QByteArray m_name;
    QByteArray m_value;
    qsizetype m_headBytes = 0;
    bool m_isPastHead = false;
    bool m_keepsAlive = false;
    Step m_step = Step::needsMore;
};
