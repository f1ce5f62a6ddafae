// Arguments: step, which is "read", "press" or "confirm". Everything that is assumed about the profile page's buttons
// and dialogs stands here. Only the header is searched: suggested accounts beside it have buttons of their own.
const notFollowing = ["follow", "follow back", "seguir", "seguir de volta"];
const following = ["following", "requested", "seguindo", "solicitado"];
const unfollow = ["unfollow", "deixar de seguir"];
const blockPhrases = ["try again later", "action blocked", "please wait", "tente novamente mais tarde", "ação bloqueada"];

const textOf = (element) => element.textContent.replace(/\s+/g, " ").trim().toLowerCase();
const buttonsIn = (element) => element.querySelectorAll("button, [role=button]");

function headerButton() {
    const header = document.querySelector("header");
    if (!header)
        return null;
    for (const button of buttonsIn(header)) {
        const text = textOf(button);
        if (notFollowing.includes(text) || following.includes(text))
            return { button, isFollowing: following.includes(text) };
    }
    return null;
}

const dialogs = () => [...document.querySelectorAll("[role=dialog]")];

if (step === "press") {
    const found = headerButton();
    found?.button.click();
    return { pressed: !!found };
}
if (step === "confirm") {
    for (const dialog of dialogs()) {
        for (const button of buttonsIn(dialog)) {
            if (unfollow.includes(textOf(button))) {
                button.click();
                return { pressed: true };
            }
        }
    }
    return { pressed: false };
}

// Gives the page's own scripts a moment to draw what they have just learnt.
await new Promise((resolve) => setTimeout(resolve, 50));
const found = headerButton();
return {
    state: found ? (found.isFollowing ? "following" : "notFollowing") : null,
    blocked: dialogs().some((dialog) => blockPhrases.some((phrase) => textOf(dialog).includes(phrase))),
};
