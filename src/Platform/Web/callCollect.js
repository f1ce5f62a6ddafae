// Runs in the application's world: a call's outcome, "" while it runs, or null when its document is gone.
token => {
    const outcome = globalThis[token] ?? null;
    if (outcome)
        delete globalThis[token];
    return outcome;
}
