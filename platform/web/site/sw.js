// Offline play: on install, the page's files (files.json, but for the icons only an installing browser asks for)
// and the resources of the picture set the page used (this script's ?pictures=, with the files every set needs;
// picture-sets.js decides which, for the page too) go into a cache named after the site's version (?v=), each
// under the address the page fetches it from (a picture's WebP copy where it has one), where the page has put
// those it downloaded itself; afterwards every request is answered from that cache first, so a phone that opened
// the game once plays it without a network. A page that later needs another set (its screen's density changed)
// registers this script under that set's address: the new worker adds that set to the same cache.
"use strict";
importScripts("picture-sets.js");
const options = new URL(self.location.href).searchParams;
const version = options.get("v") || "0";
const pictures = options.get("pictures") || "";
const cacheName = "pondlight-" + version;

async function fileList(url) {
  const response = await fetch(url, { cache: "no-cache" });
  if (!response.ok) throw new Error(url + ": " + response.status);
  return response.json();
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const [page, resources] = await Promise.all([fileList("files.json"), fileList("res/files.json")]);
    const sets = self.PondlightPictureSets;
    const used = sets.shared(resources).concat(sets.pictures(resources, pictures));
    const urls = ["./", "index.html", "files.json"]
      .concat(page.files.filter((f) => !f.installOnly).map((f) => f.path))
      .concat(used.map((f) => sets.source(f)));
    const cache = await caches.open(cacheName);
    // One by one: a missing file must not cost the offline copy of all the others. The page put what it
    // downloaded into this cache already; the rest it loaded too, so each is a revalidation of the browser's copy.
    await Promise.all(urls.map(async (url) => {
      try {
        if (await cache.match(url)) return;
        const response = await fetch(url, { cache: "no-cache" });
        if (response.ok) await cache.put(url, response);
      } catch (e) { /* left to the network */ }
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("pondlight-") && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    // The file lists tell the page whether a new version is out: from the network whenever there is one.
    if (new URL(request.url).pathname.endsWith("files.json")) {
      try {
        return await fetch(request);
      } catch (e) {
        const listed = await cache.match(request, { ignoreSearch: true });
        if (listed) return listed;
        throw e;
      }
    }
    // The page under any options (?seed=7) is the same page.
    const cached = await cache.match(request, { ignoreSearch: request.mode === "navigate" });
    if (cached) return cached;
    try {
      return await fetch(request);
    } catch (e) {
      if (request.mode === "navigate") {
        const page = await cache.match("index.html");
        if (page) return page;
      }
      throw e;
    }
  })());
});
