// One GET of a JSON endpoint, with the headers that the site's own pages send. Parameters: url, appID.
const claimKey = "www-claim-v2";
const token = document.cookie.match(/(?:^|; )csrftoken=([^;]+)/)?.[1] ?? "";
const controller = new AbortController();
window.__mireloImportAbort = controller;
const timer = setTimeout(() => controller.abort(), 60000);
try {
    const response = await fetch(url, {
        method: "GET",
        credentials: "include",
        signal: controller.signal,
        headers: {
            "Accept": "*/*",
            "X-IG-App-ID": appID,
            "X-CSRFToken": token,
            "X-IG-WWW-Claim": sessionStorage.getItem(claimKey) || "0",
            "X-Requested-With": "XMLHttpRequest",
        },
    });
    const claim = response.headers.get("x-ig-set-www-claim");
    if (claim)
        sessionStorage.setItem(claimKey, claim);
    return { status: response.status, body: await response.text(), url: response.url };
} finally {
    clearTimeout(timer);
    if (window.__mireloImportAbort === controller)
        delete window.__mireloImportAbort;
}
