// Arguments: url. Fetches a profile page with the session's cookies.
const controller = new AbortController();
window.__mireloImportAbort = controller;
const timer = setTimeout(() => controller.abort(), 60000);
try {
    const response = await fetch(url, {
        credentials: "include",
        cache: "no-store",
        headers: { "Accept": "text/html" },
        signal: controller.signal,
    });
    return { status: response.status, body: await response.text(), url: response.url };
} finally {
    clearTimeout(timer);
    if (window.__mireloImportAbort === controller)
        delete window.__mireloImportAbort;
}
