// Empties what the document's origin has stored. A store that is missing or fails does not hold up the others.
const clearers = [
    async () => localStorage.clear(),
    async () => {
        for (const registration of await navigator.serviceWorker.getRegistrations())
            await registration.unregister();
    },
    async () => {
        for (const name of await caches.keys())
            await caches.delete(name);
    },
    async () => {
        for (const { name } of await indexedDB.databases()) {
            await new Promise(done => {
                const request = indexedDB.deleteDatabase(name);
                request.onsuccess = request.onerror = request.onblocked = done;
            });
        }
    },
];
await Promise.allSettled(clearers.map(clear => clear()));
