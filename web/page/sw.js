// @ts-check
// Keeps the site working offline after the first visit. The build writes the list of the
// site's files, each with a revision of its content, in place of the manifest named below
// (tools/precache.mjs): any change of a file changes this worker's bytes, so a returning
// visitor's browser installs it, which fetches only the files whose revision changed.

/** @typedef {{ url: string, revision: string | null }} PrecacheEntry */

const worker = /** @type {ServiceWorkerGlobalScope & { __WB_MANIFEST: PrecacheEntry[] }} */ (
  /** @type {unknown} */ (self)
);
const CacheName = 'zelmora-site';
const Precache = worker.__WB_MANIFEST;

// Each file is kept under its address with its revision, so two versions never mix.
/** @param {PrecacheEntry} entry */
const keptAddress = (entry) => {
  const address = new URL(entry.url, worker.location.href);
  if (entry.revision) address.searchParams.set('revision', entry.revision);
  return address.href;
};
const KeptAddresses = new Map(
  Precache.map((entry) => [new URL(entry.url, worker.location.href).href, keptAddress(entry)]),
);

// The site's folder is its index page.
/** @param {string} url */
function keptAddressOf(url) {
  const address = new URL(url);
  address.search = '';
  address.hash = '';
  if (address.pathname.endsWith('/')) address.pathname += 'index.html';
  return KeptAddresses.get(address.href);
}

async function keepNewRevisions() {
  const cache = await caches.open(CacheName);
  const kept = new Set((await cache.keys()).map((request) => request.url));
  for (const [url, address] of KeptAddresses) {
    if (kept.has(address)) continue;
    const response = await fetch(url, { cache: 'reload' });
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    await cache.put(address, response);
  }
}

async function dropOldRevisions() {
  for (const name of await caches.keys()) if (name !== CacheName) await caches.delete(name);
  const cache = await caches.open(CacheName);
  const wanted = new Set(KeptAddresses.values());
  for (const request of await cache.keys()) if (!wanted.has(request.url)) await cache.delete(request);
}

worker.addEventListener('install', (event) => {
  event.waitUntil(keepNewRevisions().then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(dropOldRevisions().then(() => worker.clients.claim()));
});

worker.addEventListener('fetch', (event) => {
  if (new URL(event.request.url).origin !== worker.location.origin) return;
  const address = keptAddressOf(event.request.url);
  if (!address) return;
  event.respondWith(caches.match(address).then((kept) => kept ?? fetch(event.request)));
});
