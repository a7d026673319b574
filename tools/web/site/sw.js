// The offline copy of the game: the site's files of this build in one cache,
// named after the build's version. The page (page.js) puts the program and
// each of the game's files there as it arrives; installing adds the page's
// own files. A new build is a new worker with a new cache: the game's files
// that did not change (the same address) move over from the old cache,
// which is then deleted. The page itself is asked from the network first
// (so a new build is seen), the versioned files from the cache first.
'use strict';

const Version = '@VERSION@';
const CacheName = 'pomurin-escape-' + Version;
const Files = @FILES@;
const Data = new Set(@DATA@);

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CacheName);
    for (const file of Files) {
      if (!(await cache.match(file))) await cache.add(file);
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CacheName);
    for (const name of await caches.keys()) {
      if (!name.startsWith('pomurin-escape-') || name === CacheName) continue;
      const old = await caches.open(name);
      for (const request of await old.keys()) {
        const url = new URL(request.url);
        const address = url.pathname.slice(new URL(self.registration.scope).pathname.length) + url.search;
        if (Data.has(address) && !(await cache.match(request))) {
          const kept = await old.match(request);
          if (kept) await cache.put(request, kept);
        }
      }
      await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (url.searchParams.has('v')) {
    // A file of the game the page fetches is kept here as it arrives.
    const address = url.pathname.slice(new URL(self.registration.scope).pathname.length) + url.search;
    event.respondWith((async () => {
      const kept = await caches.match(request);
      if (kept) return kept;
      const response = await fetch(request);
      if (response.ok && Data.has(address)) {
        const copy = response.clone();  // now, before the page reads the body
        event.waitUntil(caches.open(CacheName).then((cache) => cache.put(request, copy)));
      }
      return response;
    })());
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CacheName);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request.mode === 'navigate' ? './' : request, response.clone());
      return response;
    } catch (error) {
      const kept = await cache.match(request.mode === 'navigate' ? './' : request);
      if (kept) return kept;
      throw error;
    }
  })());
});
