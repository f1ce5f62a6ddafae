#include "support/Service/StandInActions.h"
#include "support/Service/StandInService.h"

namespace {

// Both directions are seen from the viewer. After a request to a private account, following is
// false and outgoing_request is true, until something else changes the accounts.
QJsonObject relation(const StandInAccount& viewer, const StandInAccount& account)
{
    return {{u"following"_s, viewer.follows(account)},
            {u"outgoing_request"_s, account.requests.contains(viewer.id)},
            {u"followed_by"_s, account.follows(viewer)}};
}

/// The header learns the relation after the page has loaded, as the site's own does, and so its button comes late.
QString header(const StandInAccount& account, const StandInActions& actions, const QString& suggestedID)
{
    // One arg call fills all the places in a single pass, so a percent sign in a name isn't taken
    // for another place. The label tests following first, then a request, then being followed, so
    // an account that follows the viewer shows "Following" once followed back. When the outcome is
    // hidden, the post still goes through but the label stays as it was.
    return uR"(<header><h2>%1</h2><div id="relation"></div></header>
<section aria-label="Suggested for you"><div>%2 <button data-id="%3">Follow</button></div></section>
<script>
(() => {
const token = document.cookie.match(/(?:^|; )csrftoken=([^;]+)/)?.[1] ?? "";
const call = (method, path) => fetch(path, {method, credentials: "include", headers: {"X-IG-App-ID": "936619743392459",
    "X-CSRFToken": token, "X-Requested-With": "XMLHttpRequest", "X-IG-WWW-Claim": "0"}});
const label = (status) => status.following ? "Following" : status.outgoing_request ? "Requested"
    : status.followed_by ? "Follow Back" : "Follow";
const dialog = (html) => {
    const element = document.createElement("div");
    element.setAttribute("role", "dialog");
    element.innerHTML = html;
    document.body.append(element);
    return element;
};
const act = async (button, id, verb) => {
    const response = await call("POST", `/api/v1/friendships/${verb}/${id}/`);
    if (response.status !== 200) {
        dialog("<h3>Try Again Later</h3><p>We restrict certain activity to protect our community.</p><button>OK</button>");
        return;
    }
    const answer = await response.json();
    if (!%6)
        button.textContent = label(answer.friendship_status);
};
document.querySelector("section button").onclick = (event) => act(event.target, event.target.dataset.id, "create");
(async () => {
    if (!%4)
        return;
    const status = await (await call("GET", "/api/v1/friendships/show/%7/")).json();
    await new Promise((resolve) => setTimeout(resolve, %5));
    const button = document.createElement("button");
    button.innerHTML = "<div> " + label(status) + " </div>";
    button.onclick = () => {
        if (button.textContent.trim() === "Follow" || button.textContent.trim() === "Follow Back")
            return act(button, "%7", "create");
        const sheet = dialog("<button>Unfollow</button><button>Cancel</button>");
        const [unfollow, cancel] = sheet.querySelectorAll("button");
        unfollow.onclick = () => { sheet.remove(); act(button, "%7", "destroy"); };
        cancel.onclick = () => sheet.remove();
    };
    document.getElementById("relation").append(button);
})();
})();
</script>)"_s.arg(account.username.toHtmlEscaped(), actions.suggested.toHtmlEscaped(), suggestedID,
                  actions.showsButton ? u"true"_s : u"false"_s, QString::number(actions.buttonDelayMs),
                  actions.hidesOutcome ? u"true"_s : u"false"_s, account.id);
}

} // namespace

void addActionRoutes(StandInService& service)
{
    service.addToProfilePage([&service](StandInProfilePage& page) {
        // Logged-out visitors and viewers of their own profile get no header, as there is no
        // relation to show.
        if (!page.request.viewer || page.request.viewer == &page.account)
            return;
        const StandInActions& actions = service.state<StandInActions>();
        // If no account has the suggested name, the button carries an empty id, and a click on it
        // posts to a path that the digits in the route's pattern don't match.
        const StandInAccount* suggested = service.accounts.named(actions.suggested);
        page.body += header(page.account, actions, suggested ? suggested->id : QString());
    });

    service.apiRoute("GET", uR"(/api/v1/friendships/show/(\d+)/)"_s, [&service](const StandInRequest& request) {
        const StandInAccount* account = service.accounts.withId(request.captures[0]);
        return account ? Reply::Any(Reply::json(relation(*request.viewer, *account))) : Reply::Usual();
    });

    for (const char* verb : {"create", "destroy"}) {
        // Worked out here and captured by value, since the handler runs long after the loop has
        // ended. The service is captured by reference and must outlive its routes.
        const bool isFollow = QByteArrayView(verb) == "create";
        service.apiRoute("POST", uR"(/api/v1/friendships/%1/(\d+)/)"_s.arg(QLatin1StringView(verb)),
                         [&service, isFollow](const StandInRequest& request) -> Reply::Any {
                             StandInActions& actions = service.state<StandInActions>();
                             StandInAccount* account = service.accounts.withId(request.captures[0]);
                             if (!account)
                                 return Reply::Usual();
                             // Comes before any change, so a blocked action alters no relation and
                             // isn't recorded. The page shows its "Try Again Later" dialog for any
                             // status but 200.
                             if (actions.blocksActions)
                                 return Reply::failure(400, u"feedback_required"_s);
                             // A private account only gains a request with the viewer's id; the
                             // viewer doesn't follow it yet.
                             if (isFollow && account->isPrivate)
                                 account->requests.insert(request.viewer->id);
                             else if (isFollow)
                                 StandInAccounts::follow(*request.viewer, *account);
                             else
                                 StandInAccounts::unfollow(*request.viewer, *account);
                             // Recorded once the accounts have changed, as "follow @ana" for
                             // instance, so the callback already sees the new state. A request to
                             // a private account is recorded as a follow too.
                             actions.performed.append((isFollow ? u"follow @"_s : u"unfollow @"_s) + account->username);
                             if (actions.onPerformed)
                                 actions.onPerformed(actions.performed.last());
                             // The relation is read after the callback, so a change that the
                             // callback makes to these accounts shows in the answer.
                             return Reply::json({{u"friendship_status"_s, relation(*request.viewer, *account)},
                                                 {u"status"_s, u"ok"_s}});
                         });
    }
}
