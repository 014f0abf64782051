// Keeps the site working offline after the first visit: every file of the site is kept at
// installation and served from the cache, the network asked only for what is not kept.
// Renamed whenever the site's files change: visitors keep the files of the name they have.
const Cache = 'zelmora-site-4';
const Files = [
  './', 'index.html', 'page.css', 'paper-A4.css', 'paper-Letter.css', 'app.js', 'engine-client.js',
  'engine-worker.js', 'zelmora.js', 'zelmora.wasm', 'manifest.webmanifest', 'help.css',
  'icons/zelmora-sqrt-32.png', 'icons/zelmora-sqrt-128.png', 'icons/zelmora-sqrt-256.png',
  ...['LongHand', 'Worksheet', 'NumberFormat', 'ExactDigits', 'Layouts'].flatMap((topic) => ['EN', 'ES', 'PT'].map((l) => `help/${topic}${l}.Html`)),
  'help/img/DigitPairs.png', 'help/img/TrialDigits.png', 'help/img/GroupingPatterns.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== Cache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((kept) => kept ?? fetch(event.request)));
});
