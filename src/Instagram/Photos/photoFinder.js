// Arguments: user. Answers "cap|" and the address of a noted entry that names the user, "img|" and the address of the
// header's picture of the user, or "wait".
const target = String(user).toLowerCase();
if (!target)
    return "wait";
const captures = Array.isArray(window.__mireloPics) ? window.__mireloPics : [];
const usersOf = capture => (Array.isArray(capture.users) ? capture.users : []).map(name => String(name).toLowerCase());
const found = captures.find(capture => usersOf(capture)[0] === target)
    ?? captures.find(capture => usersOf(capture).includes(target));
if (found)
    return "cap|" + found.url;

// The whole handle only: "ana" is not in "mariana" nor in "ana.silva".
const handle = /[a-z0-9._]/;
const namesTarget = text => {
    for (let at = text.indexOf(target); at >= 0; at = text.indexOf(target, at + 1)) {
        const before = at > 0 ? text[at - 1] : "";
        let after = text.slice(at + target.length);
        // A handle never ends with a period, so one there closes a sentence.
        if (after.startsWith(".") && !handle.test(after.charAt(1)))
            after = after.slice(1);
        if (!handle.test(before) && !handle.test(after.charAt(0)))
            return true;
    }
    return false;
};
for (const image of document.images) {
    const alt = (image.getAttribute("alt") ?? "").toLowerCase();
    if (!namesTarget(alt) || !(alt.includes("profile") || alt.includes("perfil")))
        continue;
    const address = image.currentSrc || image.src || "";
    if (address)
        return "img|" + address;
    break;
}
return "wait";
