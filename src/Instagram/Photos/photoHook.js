// Runs at the start of every document of the photo probe's page. Notes each full-size photo entry that the site's own
// answers carry, with the usernames written near it, in `window.__mireloPics`.
(() => {
    if (window.__mireloPicsHooked)
        return;
    window.__mireloPicsHooked = true;
    window.__mireloPics = [];

    const entry = /"hd_profile_pic_url_info":\{"url":"([^"]+)"/g;
    const username = /"username":"([^"]+)"/g;
    const reach = 4000;

    const scan = text => {
        if (typeof text !== "string" || !text.includes("hd_profile_pic_url_info"))
            return;
        for (const found of text.matchAll(entry)) {
            const near = text.slice(Math.max(0, found.index - reach), found.index + reach);
            const users = Array.from(near.matchAll(username), match => match[1]);
            window.__mireloPics.push({ url: found[1], users });
        }
    };

    const pageFetch = window.fetch;
    window.fetch = async function (...args) {
        const response = await pageFetch.apply(this, args);
        try {
            response.clone().text().then(scan).catch(() => {});
        } catch (error) {
            // The copy failed; the page still gets its answer.
        }
        return response;
    };

    const pageSend = XMLHttpRequest.prototype.send;
    XMLHttpRequest.prototype.send = function (...args) {
        this.addEventListener("load", () => {
            try {
                scan(this.responseText);
            } catch (error) {
                // A binary answer has no text.
            }
        });
        return pageSend.apply(this, args);
    };

    document.addEventListener("DOMContentLoaded", () => {
        for (const script of document.querySelectorAll('script[type="application/json"]'))
            scan(script.textContent);
    });
})();
