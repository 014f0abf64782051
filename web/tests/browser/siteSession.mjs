// The browser tests' shared ground: the built site served on 127.0.0.1, Debian's chromium
// headless through puppeteer-core, a scratch folder, and the steps a user takes on the page.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { serveSite } from '../../tools/serve.mjs';
import { siteFolder } from '../module/loadModule.mjs';

const chromium = process.env.ZELMORA_CHROMIUM ?? '/usr/bin/chromium';

export async function startSite() {
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'zelmora-web-'));
  const server = await serveSite(siteFolder, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: 'new',
    args: ['--no-sandbox', '--lang=en-US', `--user-data-dir=${path.join(scratch, 'profile')}`],
  });

  // A fresh page of the site in a browser context of its own (nothing kept from another test),
  // every request it makes written down.
  async function openSite(language = 'en-US') {
    const context = await browser.createIncognitoBrowserContext();
    const page = await context.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.setExtraHTTPHeaders({ 'Accept-Language': language });
    await page.evaluateOnNewDocument((tag) => {
      Object.defineProperty(navigator, 'languages', { get: () => [tag] });
    }, language);
    await page.goto(`${origin}/`);
    await page.waitForSelector('body[data-ready="true"]');
    return { page, requests };
  }

  async function stop() {
    await browser.close();
    server.close();
    rmSync(scratch, { recursive: true, force: true });
  }

  return { browser, origin, scratch, openSite, stop };
}

export const textOf = (page, selector) => page.$eval(selector, (element) => element.textContent);

/** Sets a control as a user does, its value or its tick, and lets the page hear of it. */
export async function choose(page, selector, value) {
  await page.$eval(
    selector,
    (element, chosen) => {
      if (element.type === 'checkbox') element.checked = chosen;
      else element.value = chosen;
      element.dispatchEvent(new Event('change'));
    },
    value,
  );
}

export async function calculate(page, typed) {
  await page.click('#radicand', { clickCount: 3 });
  await page.type('#radicand', typed);
  await page.keyboard.press('Enter');
  await page.waitForFunction(
    () => document.querySelector('#result').textContent.length > 0 && document.querySelector('#working').hidden,
  );
}

// Downloads of the page's browser context land in a folder of their own, through the DevTools
// protocol, for as long as the session it returns stays open.
export async function catchDownloads(page, folder) {
  const session = await page.browser().target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    downloadPath: folder,
    browserContextId: page.browserContext().id,
  });
  return session;
}

// The named files once they are all there and none is still being written.
export async function downloaded(folder, names) {
  for (let i = 0; i < 200; i++) {
    const present = readdirSync(folder);
    if (names.every((name) => present.includes(name)) && !present.some((name) => name.endsWith('.crdownload'))) {
      return Object.fromEntries(names.map((name) => [name, readFileSync(path.join(folder, name))]));
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`not downloaded: ${names.filter((name) => !readdirSync(folder).includes(name)).join(', ')}`);
}

// What the desktop tool writes for the same calculations into the folder, run there so that
// a file names another (the page's logo) as the page's downloads do, by its name alone.
export function desktopToolFiles(folder, toolArguments, names) {
  execFileSync(process.env.ZELMORA_CLI, toolArguments, { cwd: folder });
  return Object.fromEntries(names.map((name) => [name, readFileSync(path.join(folder, name))]));
}

export const withDesktopTool = { skip: process.env.ZELMORA_CLI ? false : 'ZELMORA_CLI names no desktop tool' };
