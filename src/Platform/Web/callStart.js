// Runs in the page's world: calls `body` and sends its outcome, as JSON, in an event named `token`.
(token, body, parameters) => {
    body(parameters)
        .then(value => JSON.stringify({ value: value ?? null }))
        .catch(error => JSON.stringify({ error: String(error) }))
        .then(detail => window.dispatchEvent(new CustomEvent(token, { detail })));
    return true;
}
