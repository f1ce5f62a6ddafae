// Runs in the application's world, whose console the page cannot replace: keeps a call's outcome and announces it.
// The outcome itself stays out of the console, which would hold on to it.
token => {
    globalThis[token] = "";
    window.addEventListener(token, event => {
        globalThis[token] = event.detail;
        console.info(token);
    }, { once: true });
}
