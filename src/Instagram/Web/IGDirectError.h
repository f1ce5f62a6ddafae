#pragma once

#include <QString>

/// Why an engine could not get what it asked the service for.
struct IGDirectError {
    enum class Kind {
        rateLimited,
        http,
        badResponse,
        notLoggedIn,
        sessionExpired,
        pageLoad,
        /// A page script did not answer: time-out, network failure, dead renderer.
        webEngine,
    };

    Kind kind = Kind::webEngine;
    QString text;
    int status = 0;

    static IGDirectError rateLimited(QString answer) { return {Kind::rateLimited, std::move(answer)}; }
    static IGDirectError http(int status, QString message) { return {Kind::http, std::move(message), status}; }
    static IGDirectError badResponse(QString what) { return {Kind::badResponse, std::move(what)}; }
    static IGDirectError notLoggedIn() { return {Kind::notLoggedIn}; }
    static IGDirectError sessionExpired() { return {Kind::sessionExpired}; }
    static IGDirectError pageLoad(QString domain) { return {Kind::pageLoad, std::move(domain)}; }
    static IGDirectError webEngine(QString reason) { return {Kind::webEngine, std::move(reason)}; }

    bool isLostSession() const { return kind == Kind::notLoggedIn || kind == Kind::sessionExpired; }

    /// For the user, in the current language.
    QString errorDescription() const;

    /// The short result of a failed sync, for the journal.
    QString mcpResult() const;

    bool operator==(const IGDirectError&) const = default;
};
