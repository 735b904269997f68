// Keeps this build of the site for offline play. The build writes its version and its file
// list in place of the two markers below, so a new deploy is a new worker: it installs beside
// the old one, takes over, and drops the old build's cache.
"use strict";

const VERSION = "@VERSION@";
const SHELL = @SHELL@;
const CACHE = "unpark-" + VERSION;
const PAGE = new URL("./", self.location).href;

self.addEventListener("install", (event) => {
  // The page and its small files now; the game's large files as the page fetches them.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(SHELL.map((path) => new Request(path, {cache: "reload"}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("unpark-") && key !== CACHE)
                                    .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // Every address of the page (whatever its options) is the one cached page.
  const key = request.mode === "navigate" ? PAGE : request;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(key).then((cached) => {
      if (cached) return cached;
      return fetch(request, {cache: "no-cache"}).then((response) => {
        // Only this build's own files are kept: their addresses carry its version.
        if (response.ok && (request.mode === "navigate" || request.url.includes("v=" + VERSION)))
          cache.put(key, response.clone());
        return response;
      });
    })));
});
