#pragma once

#include "Core/ServiceAddress.h"
#include "Platform/HttpServer.h"
#include "support/Service/StandInAccounts.h"
#include "support/Service/StandInRequest.h"

#include <QRegularExpression>

#include <any>
#include <typeindex>

class Clock;

/// A profile page while it is put together.
struct StandInProfilePage {
    const StandInRequest& request;
    StandInAccount& account;
    QString head;
    QString body;
};

/// A stand-in for the service: a real HTTP server on loopback, over invented accounts.
///
/// Each file "<Name>Routes.cpp" in this folder defines `void add<Name>Routes(StandInService&)`, and the build has every
/// new service call them all.
class StandInService {
public:
    using Handler = std::function<Reply::Any(const StandInRequest&)>;

    explicit StandInService(Clock& clock);

    ServiceAddress address() const;

    StandInAccounts accounts;

    /// `pattern` is a regular expression for the whole path, without the query. The route added last is asked first,
    /// and passes a request on by answering `Reply::Usual`.
    void route(const QByteArray& method, const QString& pattern, Handler handler);

    /// A route that first refuses requests without a session or without the headers that the site's pages send.
    void apiRoute(const QByteArray& method, const QString& pattern, Handler handler);

    /// Contributes to "/<username>/" of every account that the visitor can see. Other names get a 404 page.
    void addToProfilePage(std::function<void(StandInProfilePage&)> part);

    /// The one value of type `T` that this service holds, for routes that have settings or state of their own.
    template <typename T>
    T& state()
    {
        return std::any_cast<T&>(m_state.try_emplace(typeid(T), std::in_place_type<T>).first->second);
    }

    /// The next requests whose path and query contain `text` get these answers, one each.
    void script(const QByteArray& text, QList<Reply::Any> replies);

    /// The requests so far whose path and query contain `text`, oldest first.
    QList<StandInRequest> requests(const QByteArray& text = {}) const;
    void forgetRequests();

    /// Adds the cookies of a session of `account` to an answer.
    void startSession(HttpResponse& response, const StandInAccount& account);

    /// The cookies that are out there stay, but are no longer honoured.
    void endSessions() { ++m_sessionEpoch; }

    /// A generated picture; `size` is its side in pixels.
    QString photoUrl(const StandInAccount& account, int size = 150) const;

    /// An account as lists and searches show it.
    QJsonObject userRow(const StandInAccount& account) const;

private:
    struct Route {
        QByteArray method;
        QRegularExpression pattern;
        Handler handler;
    };

    struct Script {
        QByteArray text;
        Reply::Any reply;
    };

    QCoro::Task<HttpResponse> serve(HttpRequest received, std::stop_token stop);
    Reply::Any takeScripted(const StandInRequest& request);
    Reply::Any routed(StandInRequest request) const;
    HttpResponse profilePage(const StandInRequest& request);
    StandInAccount* viewerOf(const StandInRequest& request) const;
    QByteArray sessionOf(const StandInAccount& account) const;

    Clock& m_clock;
    QList<Route> m_routes;
    QList<std::function<void(StandInProfilePage&)>> m_profileParts;
    QList<Script> m_scripts;
    QList<std::shared_ptr<StandInRequest>> m_requests;
    std::map<std::type_index, std::any> m_state;
    int m_sessionEpoch = 0;
    HttpServer m_server;
};
