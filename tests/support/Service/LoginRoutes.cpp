/*
 * Lets a browser log in as the one user of the service. The root and the login page redirect to
 * each other according to whether the request has a viewer, and two further routes start a session
 * without reading any name or password.
 */
#include "support/Service/StandInService.h"

namespace {

const QString loginForm = uR"(<!doctype html><title>Log in</title>
<body style="font: 15px sans-serif; display: grid; place-content: center; height: 90vh">
<h2>Stand-in service</h2><p>Any name and password will do.</p>
<form method="post" action="/accounts/login/" style="display: grid; gap: 8px">
<input name="username" placeholder="Username"><input name="password" type="password" placeholder="Password">
<button type="submit">Log in</button></form>)"_s;

const QString homePage = uR"(<!doctype html><title>Home</title>
<body style="font: 15px sans-serif; display: grid; place-content: center; height: 90vh"><h2>You are logged in.</h2>)"_s;

} // namespace

void addLoginRoutes(StandInService& service)
{
    // The captured response is const inside the handler, so each request works on its own copy,
    // and what one session adds does not reach the next answer.
    const auto withSession = [&service](HttpResponse response) {
        return [&service, response](const StandInRequest&) {
            HttpResponse answer = response;
            service.startSession(answer, service.accounts.me());
            return answer;
        };
    };

    service.route("GET", u"/"_s, [](const StandInRequest& request) {
        return request.viewer ? Reply::html(homePage) : Reply::redirect("/accounts/login/");
    });
    service.route("GET", u"/accounts/login/"_s, [](const StandInRequest& request) {
        return request.viewer ? Reply::redirect("/") : Reply::html(loginForm);
    });
    service.route("POST", u"/accounts/login/"_s, withSession(Reply::redirect("/")));
    // Starts a session with a single GET and no form, which is what logInToStandIn loads.
    service.route("GET", u"/sandbox/login"_s, withSession(Reply::html(homePage)));
}
