// @ts-check
// Keeps the site working offline after the first visit. The build writes the list of the
// site's files, each with a revision of its content, in place of the manifest named below
// (tools/precache.mjs): any change of a file changes this worker's bytes, so a returning
// visitor's browser installs it, which fetches only the files whose revision changed. Online,
// the site's files come from the server first, so a changed site is the one the next load
// shows; the kept files answer when the server cannot.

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

// A network that is there but does not answer (a classroom's weak signal) is given up on
// after this long, for the kept copy.
const NetworkWaitMs = 4000;

/**
 * @param {Request} request
 * @param {string} address the kept copy's address
 */
async function fromServerElseKept(request, address) {
  const giveUp = new AbortController();
  const timer = setTimeout(() => giveUp.abort(), NetworkWaitMs);
  try {
    const response = await fetch(request, { signal: giveUp.signal });
    if (response.ok) return response;
  } catch {
    // offline or given up: the kept copy answers
  } finally {
    clearTimeout(timer);
  }
  return (await caches.match(address)) ?? Response.error();
}

worker.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  if (new URL(event.request.url).origin !== worker.location.origin) return;
  const address = keptAddressOf(event.request.url);
  if (!address) return;
  event.respondWith(fromServerElseKept(event.request, address));
});
