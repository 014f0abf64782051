// The browser edition's speed and size (a benchmark, never a test): the time from navigation to
// the first worksheet shown, the engine's speed in WebAssembly against the native build on the
// radicands of bench_engine's worksheet benchmarks (target: at least a third of native speed),
// and the site's size gzipped without the help pages (target: under 1 MB).
//   node bench/web/bench_site.mjs [PATH_TO_NATIVE_bench_engine]
// run from the source folder; the native benchmark defaults to build-rel/bench/bench_engine
// (a Release tree with -DZELMORA_BUILD_BENCHMARKS=ON). Needs the site built
// (scripts/build-web.sh, which also installs puppeteer-core); the engine alone in
// WebAssembly (target engine_runs of build-web) is built here.
// Times are CPU time on both sides, so that other work on the machine does not count.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { loadModule, siteFolder } from '../../web/tests/module/loadModule.mjs';
import { serveSite } from '../../web/tools/serve.mjs';

const require = createRequire(path.resolve('web/package.json'));
const puppeteer = require('puppeteer-core');

// bench_engine's worksheet cases: name, format, the radicand as a number and typed in the format.
const Cases = [
  ['small_39601', ',2N.10', 39601, '39601'],
  ['twelve_digits_7_places', ',7N.10', 123456789012, '123456789012'],
  ['three_hundred_digits', ',2N.10', 1.5e300, `15${'0'.repeat(299)}`],
];

const cpuNanoseconds = () => {
  const used = process.cpuUsage();
  return (used.user + used.system) * 1000;
};

// Runs `work(runs)` with ever more runs until it takes half a second of CPU; ns per run.
function perRun(work) {
  work(5);
  for (let runs = 8; ; runs *= 2) {
    const start = cpuNanoseconds();
    work(runs);
    const spent = cpuNanoseconds() - start;
    if (spent > 5e8) return spent / runs;
  }
}

// The engine alone: the worksheet written inside WebAssembly, no bindings in between.
async function wasmEngineNanoseconds() {
  execFileSync('cmake', ['--build', 'build-web', '--target', 'engine_runs'], {
    stdio: 'ignore', env: { ...process.env, NODE_PATH: ['/usr/share/nodejs', process.env.NODE_PATH].filter(Boolean).join(':') },
  });
  const createEngineRuns = require(path.resolve('build-web/bench/engine_runs.js'));
  const engine = await createEngineRuns({ wasmBinary: readFileSync(path.resolve('build-web/bench/engine_runs.wasm')) });
  const result = {};
  for (const [name, format, radicand] of Cases) {
    result[name] = perRun((runs) => engine.ccall('worksheetRuns', 'number', ['string', 'number', 'number'], [format, radicand, runs]));
  }
  return result;
}

// What the page pays for a worksheet: the typed radicand and the options through the
// bindings, the bytes back into JavaScript.
async function wasmPageCallNanoseconds() {
  const zelmora = await loadModule();
  const result = {};
  for (const [name, format, , typed] of Cases) {
    const options = { format, language: 'EN' };
    result[name] = perRun((runs) => {
      for (let i = 0; i < runs; i++) zelmora.worksheetBytes(typed, options);
    });
  }
  return result;
}

function nativeNanoseconds(benchEngine) {
  const report = JSON.parse(execFileSync(benchEngine, ['--benchmark_filter=^worksheet/', '--benchmark_format=json'], { encoding: 'utf8' }));
  const result = {};
  for (const run of report.benchmarks) {
    const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[run.time_unit];
    result[run.name.replace(/^worksheet\//, '')] = run.cpu_time * scale;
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

const microseconds = (ns) => (ns / 1e3).toFixed(1).padStart(9);
const nativePath = process.argv[2] ?? (existsSync('build-rel/bench/bench_engine') ? 'build-rel/bench/bench_engine' : null);
const engine = await wasmEngineNanoseconds();
const pageCall = await wasmPageCallNanoseconds();
const native = nativePath ? nativeNanoseconds(nativePath) : null;
console.log('engine: CPU time per worksheet, WebAssembly against native (speed ratio = native / WebAssembly, target >= 0.33)');
for (const [name] of Cases) {
  const line = [`  ${name.padEnd(24)} wasm engine ${microseconds(engine[name])} us   wasm page call ${microseconds(pageCall[name])} us`];
  if (native?.[name]) {
    line.push(`native ${microseconds(native[name])} us`,
      `ratio engine ${(native[name] / engine[name]).toFixed(2)}, page call ${(native[name] / pageCall[name]).toFixed(2)}`);
  }
  console.log(line.join('   '));
}
if (!native) console.log('  (native: pass the path of bench_engine, built in Release with -DZELMORA_BUILD_BENCHMARKS=ON)');
else console.log(`  (native: ${nativePath})`);
console.log(`first worksheet shown: ${(await firstWorksheetMilliseconds()).toFixed(0)} ms after navigation (median of 5)`);
const size = gzippedSiteBytes(siteFolder, ['help']);
console.log(`site gzipped without the help pages: ${(size / 1024).toFixed(0)} KiB (target < 1024 KiB)`);
