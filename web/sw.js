// Keeps the game's files for offline play: every request goes to the network first, and the
// copy kept from the last answer serves when the network fails.
const CACHE = "strandrunner";
const FILES = ["./", "index.html", "page.js", "strandrunner.js", "strandrunner.wasm", "strandrunner.data",
               "manifest.webmanifest", "icon-64.png", "icon-256.png", "icon-512.png"];

self.addEventListener("install", function (event) {
    event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }).then(function () {
        return self.skipWaiting();
    }));
});

self.addEventListener("activate", function (event) {
    event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", function (event) {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(fetch(request).then(function (response) {
        if (response.ok) {
            const copy = response.clone();
            caches.open(CACHE).then(function (cache) { return cache.put(request, copy); });
        }
        return response;
    }).catch(function () {
        // The page's options are in its address; the page itself is the same.
        return caches.match(request, { ignoreSearch: true }).then(function (kept) {
            return kept || Response.error();
        });
    }));
});
