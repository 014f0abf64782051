// The service worker's precache as the build writes it: every file of the site with a
// revision of its content, so that any change reaches a returning visitor.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { writePrecache } from '../../tools/precache.mjs';

const source = path.join(import.meta.dirname, '../../page/sw.js');

/** The list the built worker carries, by file. */
function precacheOf(site) {
  const worker = readFileSync(path.join(site, 'sw.js'), 'utf8');
  const list = worker.match(/const Precache = (\[.*?\]);/s);
  assert.ok(list, 'the worker carries its list');
  return Object.fromEntries(JSON.parse(list[1]).map((entry) => [entry.url, entry.revision]));
}

function smallSite() {
  const site = mkdtempSync(path.join(tmpdir(), 'zelmora-precache-'));
  mkdirSync(path.join(site, 'help', 'img'), { recursive: true });
  writeFileSync(path.join(site, 'index.html'), '<!DOCTYPE html><title>Zelmora</title>');
  writeFileSync(path.join(site, 'app.js'), 'export {};\n');
  writeFileSync(path.join(site, 'zelmora.wasm'), new Uint8Array([0, 97, 115, 109]));
  writeFileSync(path.join(site, 'help', 'LongHandEN.Html'), '<html></html>');
  writeFileSync(path.join(site, 'help', 'img', 'DigitPairs.png'), new Uint8Array([137, 80]));
  return site;
}

test('every file of the site is listed with a revision, the worker itself not', async (t) => {
  const site = smallSite();
  t.after(() => rmSync(site, { recursive: true, force: true }));
  await writePrecache(source, site);
  const precache = precacheOf(site);
  assert.deepEqual(Object.keys(precache).sort(), [
    'app.js',
    'help/LongHandEN.Html',
    'help/img/DigitPairs.png',
    'index.html',
    'zelmora.wasm',
  ]);
  for (const revision of Object.values(precache)) assert.match(revision, /^[0-9a-f]{32}$/);
});

test("a changed file changes its revision alone and the worker's bytes", async (t) => {
  const site = smallSite();
  t.after(() => rmSync(site, { recursive: true, force: true }));
  await writePrecache(source, site);
  const before = precacheOf(site);
  const workerBefore = readFileSync(path.join(site, 'sw.js'));
  await writePrecache(source, site);
  assert.deepEqual(readFileSync(path.join(site, 'sw.js')), workerBefore, 'the same files give the same worker');

  writeFileSync(path.join(site, 'zelmora.wasm'), new Uint8Array([0, 97, 115, 109, 1]));
  await writePrecache(source, site);
  const after = precacheOf(site);
  assert.notEqual(after['zelmora.wasm'], before['zelmora.wasm']);
  assert.deepEqual({ ...after, 'zelmora.wasm': '' }, { ...before, 'zelmora.wasm': '' });
  assert.notDeepEqual(readFileSync(path.join(site, 'sw.js')), workerBefore);
});
