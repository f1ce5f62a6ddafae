#pragma once

#include "Instagram/People/IGProfile.h"
#include "Platform/Cancellation.h"

class Clock;
class HttpClient;
struct HttpResponse;
class Random;
struct ServiceAddress;

/// Reads a profile page as a visitor who is not logged in.
class IGAnonymousProfile {
public:
    struct Result {
        enum class Kind { exists, missing, unknown };
        /// Why the page said nothing, for `unknown`.
        enum class Why { http, network, invalidName, unreadable };

        Kind kind = Kind::unknown;
        /// For `exists`: what the Open Graph tags say. Any count may be absent.
        IGProfile profile;
        Why why = Why::network;
        /// For `Why::http`.
        int status = 0;
        /// The service answered 429.
        bool isRateLimited = false;

        /// For `unknown`: a short text in the current language, "HTTP 500" or "network".
        QString reason() const;
    };

    IGAnonymousProfile(HttpClient& http, const ServiceAddress& service, Clock& clock, Random& random);

    /// Waits about a second first. Fails only by being cancelled.
    QCoro::Task<Result> fetch(QString username, std::stop_token stop);

private:
    Result interpret(const HttpResponse& response, const QString& username) const;

    HttpClient& m_http;
    const ServiceAddress& m_service;
    Clock& m_clock;
    Random& m_random;
};
