// Keeps the game for offline play. The build writes its version and its file lists in place
// of the markers below. The page is kept per version; every other file is named by a hash of
// its content and kept across versions, so a new deploy costs a
// returning player only the files that changed. A new deploy is a new worker: it installs
// beside the old one, fetches what this version adds, takes over, and lets the rest go.
"use strict";

const VERSION = "@VERSION@";
const SHELL = @SHELL@;
const FILES = @FILES@;
// What the page itself loads before this worker first runs: kept at once, or it would come
// again after the next deploy.
const PAGE_FILES = @PAGE_FILES@;
const CACHE = "unpark-" + VERSION;
const KEPT = "unpark-files";
const PAGE = new URL("./", self.location).href;
const fileUrls = new Set(FILES.map((file) => new URL(file, self.location).href));
const shellUrls = new Set(SHELL.map((file) => new URL(file, self.location).href));

// An update fetches every file of this version the player does not have yet, so that the
// next start plays offline; on the first visit the page fetches them and the worker keeps
// them as they pass, so that nothing comes twice.
function keepNewFiles(files) {
  return caches.open(KEPT).then((cache) => Promise.all(files.map((file) =>
    cache.match(file).then((found) => found || fetch(file, {cache: "no-cache"}).then((response) => {
      if (response.ok) return cache.put(file, response);
    })))));
}

self.addEventListener("install", (event) => {
  const updating = !!self.registration.active;
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(SHELL.map((path) => new Request(path, {cache: "reload"}))))
    .then(() => keepNewFiles(updating ? FILES : PAGE_FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("unpark-") && key !== CACHE &&
                                                     key !== KEPT)
                                    .map((key) => caches.delete(key))))
    .then(() => caches.open(KEPT))
    .then((cache) => cache.keys().then((requests) => Promise.all(requests
      .filter((request) => !fileUrls.has(request.url)).map((request) => cache.delete(request)))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  const address = url.origin + url.pathname;
  const named = fileUrls.has(address);
  // Every address of the page (whatever its options) is the one cached page.
  const key = request.mode === "navigate" ? PAGE : named ? address : request;
  const cacheName = named ? KEPT : CACHE;
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(key).then((cached) => {
      if (cached) return cached;
      return fetch(request, {cache: "no-cache"}).then((response) => {
        if (response.ok && (request.mode === "navigate" || named || shellUrls.has(address)))
          cache.put(key, response.clone());
        return response;
      });
    })));
});
