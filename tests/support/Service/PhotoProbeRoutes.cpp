/*
 * Plants the address of an account's large photo where a reader of the profile page may find it:
 * in a JSON script within the page, or in the answer to a request that the page sends once loaded.
 * The StandInPhotoPages state chooses the way and is read anew for each page, so a change to it
 * applies from the next page on. Both ways use the same account entry.
 */
#include "support/Service/StandInPhotoPages.h"
#include "support/Service/StandInService.h"

namespace {

// Adds the quotes and escapes nothing, so the text must already be fit for a JSON string.
QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

/// `"username":"…"` and the rest of an account's entry, as the site writes JSON.
QString userEntry(const StandInService& service, const StandInAccount& account)
{
    QString url = hdPhotoUrl(service, account);
    url.replace(u"/"_s, u"\\/"_s).replace(u"&"_s, u"\\u0026"_s);
    // One call with all four values fills the markers in a single pass, so a percent sign and
    // digit inside a name or address is not taken for a marker.
    return uR"({"pk":%1,"username":%2,"full_name":%3,"hd_profile_pic_url_info":{"url":%4,"width":1080,"height":1080}})"_s
        .arg(quoted(account.id), quoted(account.username), quoted(account.fullName), quoted(url));
}

// Every carrier but fetch gets the XMLHttpRequest script, so the caller has to deal with nowhere
// and embedded first. Both scripts wait for the load event.
QString loader(const QString& id, StandInPhotoPages::Carrier carrier)
{
    const QString address = u"/graphql/query/?doc_id=profile_photo&id="_s + id;
    if (carrier == StandInPhotoPages::Carrier::fetch)
        return u"<script>addEventListener('load', () => fetch('%1').then(answer => answer.text()));</script>"_s.arg(
            address);
    return u"<script>addEventListener('load', () => { const request = new XMLHttpRequest(); "
           "request.open('GET', '%1'); request.send(); });</script>"_s.arg(address);
}

} // namespace

QString hdPhotoUrl(const StandInService& service, const StandInAccount& account)
{
    return service.photoUrl(account, 1080) + u"?_nc_ht=stand-in&_nc_ohc=hd&oh=00_"_s + account.id;
}

QByteArray hdPhotoAnswer(const StandInService& service, const StandInAccount& account)
{
    return uR"({"data":{"user":%1},"status":"ok"})"_s.arg(userEntry(service, account)).toUtf8();
}

void addPhotoProbeRoutes(StandInService& service)
{
    service.addToProfilePage([&service](StandInProfilePage& page) {
        using enum StandInPhotoPages::Carrier;
        const auto& shape = service.state<StandInPhotoPages>();
        if (shape.headerImage) {
            page.body +=
                uR"(<header><img alt="%1's profile picture" src="%2" width="150" height="150"></header>)"_s.arg(
                    page.account.username.toHtmlEscaped(), service.photoUrl(page.account));
        }
        // The header image is added before this point, so visitors without a session get it too,
        // but neither the entry nor the script.
        if (!page.request.viewer || shape.carrier == nowhere)
            return;
        if (shape.carrier == embedded) {
            // The viewer comes first, so the first username near the entry is not the account's.
            const StandInAccount& viewer = *page.request.viewer;
            page.body +=
                uR"(<script type="application/json">{"viewer":{"pk":%1,"username":%2},"user":%3}</script>)"_s.arg(
                    quoted(viewer.id), quoted(viewer.username), userEntry(service, page.account));
        } else {
            page.body += loader(page.account.id, shape.carrier);
        }
    });
    service.route("GET", u"/graphql/query/"_s, [&service](const StandInRequest& request) -> Reply::Any {
        if (!request.viewer)
            return Reply::loginRequired();
        // Only the id counts here; doc_id is not looked at. An unknown account, one that is gone
        // and one that has blocked the viewer all give the same 404.
        const StandInAccount* account = service.accounts.withId(request.query(u"id"_s));
        if (!account || !account->isVisibleTo(request.viewer))
            return Reply::failure(404, u"User not found"_s);
        return HttpResponse::make(200, "application/json; charset=utf-8", hdPhotoAnswer(service, *account));
    });
}
