/*
 * Feeds bytes to llhttp, whose callbacks gather the target, header fields and body into
 * `m_request`. A callback stops the run by returning non-zero after setting `m_step`, which
 * `parse` then hands to the caller. After `Step::request` the caller must take the request before
 * parsing on, since `takeRequest` resets the state kept per request.
 */
#include "Platform/HttpRequestParser.h"

#include <llhttp.h>

struct HttpRequestParser::Callbacks : llhttp_settings_t {
    static HttpRequestParser& of(llhttp_t* parser) { return *static_cast<HttpRequestParser*>(parser->data); }

    Callbacks()
    {
        llhttp_settings_init(this);
        on_url = [](llhttp_t* parser, const char* at, size_t length) {
            // Appends, because llhttp delivers a target, name or value in pieces when it spans
            // several inputs.
            of(parser).m_request.target.append(at, length);
            return of(parser).countHead(length);
        };
        on_header_field = [](llhttp_t* parser, const char* at, size_t length) {
            of(parser).m_name.append(at, length);
            return of(parser).countHead(length);
        };
        on_header_value = [](llhttp_t* parser, const char* at, size_t length) {
            of(parser).m_value.append(at, length);
            return of(parser).countHead(length);
        };
        on_header_value_complete = [](llhttp_t* parser) {
            HttpRequestParser& self = of(parser);
            // Trailers are dropped: they must not pass for header fields.
            if (!self.m_isPastHead)
                self.m_request.headers.add(self.m_name, self.m_value.trimmed());
            self.m_name.clear();
            self.m_value.clear();
            return 0;
        };
        on_headers_complete = [](llhttp_t* parser) {
            HttpRequestParser& self = of(parser);
            self.m_isPastHead = true;
            self.m_request.method = llhttp_method_name(llhttp_method_t(parser->method));
            // Refuses on the declared length alone, before any body arrives. It precedes the check
            // of "Expect", so a client with too large a body is not invited to send it.
            if (parser->content_length > quint64(self.m_maxBodyBytes))
                return self.refuseBody();
            if (self.m_request.headers.first("Expect").value_or("").toLower() == "100-continue")
                return self.pauseAt(Step::expectsContinue);
            return 0;
        };
        on_body = [](llhttp_t* parser, const char* at, size_t length) {
            HttpRequestParser& self = of(parser);
            // A chunked body declares no length, so the size is checked again with each piece. A
            // body of exactly the limit passes.
            if (self.m_request.body.size() + qsizetype(length) > self.m_maxBodyBytes)
                return self.refuseBody();
            self.m_request.body.append(at, length);
            return 0;
        };
        on_message_complete = [](llhttp_t* parser) {
            // After an upgrade the following bytes need not be HTTP, so the connection is not
            // reused.
            of(parser).m_keepsAlive = llhttp_should_keep_alive(parser) && !parser->upgrade;
            return of(parser).pauseAt(Step::request);
        };
    }
};

HttpRequestParser::HttpRequestParser(qsizetype maxHeadBytes, qsizetype maxBodyBytes)
    : m_parser(std::make_unique<llhttp_t>())
    , m_maxHeadBytes(maxHeadBytes)
    , m_maxBodyBytes(maxBodyBytes)
{
    // llhttp keeps only the pointer, so the table must outlive every parser. It holds no state per
    // connection and can be shared.
    static const Callbacks callbacks;
    llhttp_init(m_parser.get(), HTTP_REQUEST, &callbacks);
    // Set after `llhttp_init`, which clears the struct.
    m_parser->data = this;
}

HttpRequestParser::~HttpRequestParser() = default;

HttpRequestParser::Step HttpRequestParser::parse(QByteArray& input)
{
    m_step = Step::needsMore;
    const llhttp_errno_t error = llhttp_execute(m_parser.get(), input.constData(), input.size());
    if (error == HPE_PAUSED) {
        // Only what was consumed before the pause goes; the start of a pipelined request stays in
        // `input` for the next call.
        input.remove(0, llhttp_get_error_pos(m_parser.get()) - input.constData());
        llhttp_resume(m_parser.get());
        return m_step;
    }
    input.clear();
    // An error with `m_step` untouched comes from llhttp itself and means bad syntax. Otherwise a
    // callback stopped the run and its step tells why.
    return error != HPE_OK && m_step == Step::needsMore ? Step::malformed : m_step;
}

// `m_keepsAlive` is left alone, because the connection asks for it only after the request was
// taken and answered.
HttpRequest HttpRequestParser::takeRequest()
{
    m_headBytes = 0;
    m_isPastHead = false;
    return std::exchange(m_request, {});
}

int HttpRequestParser::pauseAt(Step step)
{
    m_step = step;
    return HPE_PAUSED;
}

int HttpRequestParser::countHead(size_t length)
{
    // Adds up target, names and values over the whole request, not separators. With a limit of
    // 65536, a total of 65536 passes and 65537 stops.
    m_headBytes += qsizetype(length);
    if (m_headBytes <= m_maxHeadBytes)
        return 0;
    m_step = Step::headTooLarge;
    return -1;
}

// Reported as a request so that the handler can still answer it. llhttp has stopped inside the
// message and cannot find the next one, hence no keep-alive.
int HttpRequestParser::refuseBody()
{
    m_request.body.clear();
    m_request.isBodyTooLarge = true;
    m_keepsAlive = false;
    m_step = Step::request;
    return -1;
}
