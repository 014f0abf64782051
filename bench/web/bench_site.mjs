// The browser edition's speed and size (a benchmark, never a test): the time from navigation to
// the first worksheet shown, the engine's speed in WebAssembly against the native build on the
// radicands of bench_engine's worksheet benchmarks (target: at least a third of native speed),
// and the site's size gzipped without the help pages (target: under 1 MB).
//   node bench/web/bench_site.mjs [PATH_TO_NATIVE_bench_engine]
// Needs the site built (scripts/build-web.sh --tests, which also installs puppeteer-core).
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { loadModule, siteFolder } from '../../web/tests/module/loadModule.mjs';
import { serveSite } from '../../web/tools/serve.mjs';

const require = createRequire(path.resolve('web/tests/package.json'));
const puppeteer = require('puppeteer-core');

// bench_engine's worksheet cases: name, format, the radicand typed in that format.
const Cases = [
  ['small_39601', ',2N.10', '39601'],
  ['twelve_digits_7_places', ',7N.10', '123456789012'],
  ['three_hundred_digits', ',2N.10', `15${'0'.repeat(299)}`],
];

async function wasmNanoseconds() {
  const zelmora = await loadModule();
  const result = {};
  for (const [name, format, typed] of Cases) {
    const options = { format, language: 'EN' };
    for (let i = 0; i < 20; i++) zelmora.worksheetBytes(typed, options);
    let runs = 0;
    const start = process.hrtime.bigint();
    while (process.hrtime.bigint() - start < 1_000_000_000n) {
      zelmora.worksheetBytes(typed, options);
      runs++;
    }
    result[name] = Number(process.hrtime.bigint() - start) / runs;
  }
  return result;
}

function nativeNanoseconds(benchEngine) {
  const report = JSON.parse(execFileSync(benchEngine, ['--benchmark_filter=^worksheet/', '--benchmark_format=json'], { encoding: 'utf8' }));
  const result = {};
  for (const run of report.benchmarks) {
    const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[run.time_unit];
    result[run.name.replace(/^worksheet\//, '')] = run.real_time * scale;
  }
  return result;
}

async function firstWorksheetMilliseconds() {
  const server = await serveSite(siteFolder, 0);
  const browser = await puppeteer.launch({ executablePath: process.env.ZELMORA_CHROMIUM ?? '/usr/bin/chromium', headless: 'new', args: ['--no-sandbox'] });
  const times = [];
  try {
    for (let i = 0; i < 5; i++) {
      const context = await browser.createIncognitoBrowserContext();
      const page = await context.newPage();
      await page.goto(`http://127.0.0.1:${server.address().port}/`);
      await page.waitForSelector('body[data-ready="true"]');
      await page.focus('#radicand');
      await page.keyboard.type('39601');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.querySelector('#result').textContent.includes('199'));
      // From the navigation's start, as the page's own clock counts.
      times.push(await page.evaluate(() => performance.now()));
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

function gzippedSiteBytes(folder, skip) {
  let total = 0;
  for (const name of readdirSync(folder)) {
    const file = path.join(folder, name);
    if (skip.includes(name)) continue;
    total += statSync(file).isDirectory() ? gzippedSiteBytes(file, []) : gzipSync(readFileSync(file), { level: 9 }).length;
  }
  return total;
}

const wasm = await wasmNanoseconds();
const native = process.argv[2] ? nativeNanoseconds(process.argv[2]) : null;
console.log('engine: worksheet time, WebAssembly against native');
for (const [name] of Cases) {
  const line = [`  ${name.padEnd(24)} wasm ${(wasm[name] / 1e3).toFixed(1).padStart(10)} us`];
  if (native?.[name]) line.push(`native ${(native[name] / 1e3).toFixed(1).padStart(10)} us`, `speed ratio ${(native[name] / wasm[name]).toFixed(2)} (target >= 0.33)`);
  console.log(line.join('   '));
}
if (!native) console.log('  (native: pass the path of bench_engine, built with -DZELMORA_BUILD_BENCHMARKS=ON)');
console.log(`first worksheet shown: ${(await firstWorksheetMilliseconds()).toFixed(0)} ms after navigation (median of 5)`);
const size = gzippedSiteBytes(siteFolder, ['help']);
console.log(`site gzipped without the help pages: ${(size / 1024).toFixed(0)} KiB (target < 1024 KiB)`);
