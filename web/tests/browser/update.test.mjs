// A returning visitor and a changed site: the next load shows it, and the build's precache gives
// the changed file a new revision, so the visitor's service worker keeps it for offline use,
// with nothing in sw.js edited by hand.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { serveSite } from '../../tools/serve.mjs';
import { writePrecache } from '../../tools/precache.mjs';
import { siteFolder } from '../module/loadModule.mjs';
import { startSite } from './siteSession.mjs';

const workerSource = path.join(import.meta.dirname, '../../page/sw.js');
let site;
let copy;
let server;

before(async () => {
  site = await startSite();
  copy = path.join(site.scratch, 'site');
  cpSync(siteFolder, copy, { recursive: true });
  server = await serveSite(copy, 0);
});

after(async () => {
  server?.close();
  await site?.stop();
});

test('a changed page reaches a returning visitor, its worker rebuilt from the same sw.js', async () => {
  const origin = `http://127.0.0.1:${server.address().port}`;
  const context = await site.browser.createIncognitoBrowserContext();
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }),
      );
    }
  });
  const title = await page.title();

  const index = path.join(copy, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace(`<title>${title}</title>`, `<title>${title} 2</title>`));
  await writePrecache(workerSource, copy);

  // The next visit shows the changed page at once; meanwhile the new worker keeps it and takes
  // over. The wait asks nothing of the worker: a worker kept busy may put off its own update.
  await page.evaluateOnNewDocument(() => {
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      document.documentElement.dataset.workerChanged = 'true';
    });
  });
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.title(), `${title} 2`);
  await page.waitForSelector('html[data-worker-changed="true"]', { timeout: 120000 });

  // Offline, the changed page is the one kept.
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.title(), `${title} 2`);
  await page.setOfflineMode(false);
  await context.close();
});
