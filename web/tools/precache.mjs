// Writes the site's service worker with its precache: every file of the built site with a
// revision of its content (workbox-build's injectManifest), so that a changed file reaches
// returning visitors with no name to bump by hand.
// node precache.mjs SERVICE_WORKER_SOURCE SITE_FOLDER
import path from 'node:path';
import { injectManifest } from 'workbox-build';

/**
 * @param {string} source the service worker as written, naming the manifest once
 * @param {string} site the built site; its sw.js is written
 */
export async function writePrecache(source, site) {
  const { count, warnings } = await injectManifest({
    swSrc: source,
    swDest: path.join(site, 'sw.js'),
    globDirectory: site,
    globPatterns: ['**/*'],
    globIgnores: ['sw.js'],
    injectionPoint: 'worker.__WB_MANIFEST',
    // The module is larger than workbox's default bound; the site is small all the same.
    maximumFileSizeToCacheInBytes: 64 * 1024 * 1024,
  });
  if (warnings.length > 0) throw new Error(warnings.join('\n'));
  return count;
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [source, site] = process.argv.slice(2);
  await writePrecache(source, site);
}
