// The WebAssembly module against the desktop engine's golden files, byte for byte.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { cp1252Text, golden, goldenWorksheets, loadModule, siteFolder } from './loadModule.mjs';

const zelmora = await loadModule();

// On a mismatch, the first differing byte rather than two long arrays.
function assertSameBytes(actual, expected, what) {
  const length = Math.min(actual.length, expected.length);
  for (let i = 0; i < length; i++) {
    if (actual[i] !== expected[i]) assert.fail(`${what}: byte ${i} is ${actual[i]}, expected ${expected[i]}`);
  }
  assert.equal(actual.length, expected.length, `${what}: length`);
}

for (const row of goldenWorksheets()) {
  test(`worksheet ${row.file}`, () => {
    const options = { language: row.language, format: row.format, trials: row.trials };
    assertSameBytes(zelmora.worksheetBytes(row.typed, options), golden('engine', row.file), row.file);
  });
}

const radicands = ['39601', '2', '0,5', '1234567,891'];

function workedDocument(language) {
  const calculations = new zelmora.Calculations();
  calculations.setOptions({ language, format: ',2N.10' });
  radicands.forEach((typed, k) => {
    if (k > 0) calculations.addNew();
    calculations.calculate(typed);
  });
  calculations.briefExplanation();
  return calculations;
}

for (const language of ['EN', 'ES', 'PT']) {
  const name = `calculations_${language}`;

  test(`document ${language} saved and exported as the desktop program does`, () => {
    const calculations = workedDocument(language);
    assertSameBytes(calculations.save(`${name}.zlr_sqr`), golden('document', `${name}.zlr_sqr`), 'document');
    const html = calculations.exportHtml(`${name}.html`);
    assert.equal(html.logoName, `${name}.bmp`);
    assertSameBytes(html.page, golden('document', `${name}.html`), 'HTML page');
    assertSameBytes(html.logo, golden('document', 'logo.bmp'), 'logo');
    assertSameBytes(calculations.exportRtf(), golden('document', `${name}.rtf`), 'RTF');
    calculations.delete();
  });

  test(`document ${language} reopened shows the desktop program's result and saves as it does`, () => {
    const calculations = new zelmora.Calculations();
    calculations.setOptions({ language, format: ',2N.10' });
    assert.equal(calculations.open(`${name}.zlr_sqr`, golden('document', `${name}.zlr_sqr`)), '');
    // Shown as Unicode: the golden cp1252 bytes decoded give the same text.
    assert.equal(calculations.state().resultText, cp1252Text(golden('document', `${name}.txt`)));
    assertSameBytes(calculations.save('again.zlr_sqr'), golden('document', 'reopened.zlr_sqr'), 'saved again');
    calculations.delete();
  });
}

test('a file that is no document gets the desktop message and leaves the calculations', () => {
  const calculations = workedDocument('ES');
  const before = calculations.state().resultText;
  const message = calculations.open('vacío.zlr_sqr', new Uint8Array());
  assert.match(message, /vacío\.zlr_sqr/);
  assert.match(message, /vacío\.$/);
  assert.equal(calculations.state().resultText, before);
  calculations.delete();
});

test('a document announcing more calculations than it holds is refused', () => {
  const calculations = new zelmora.Calculations();
  calculations.setOptions({ language: 'EN' });
  const message = calculations.open('short.zlr_sqr', new TextEncoder().encode('5\r\n1\r\n4\r\n'));
  assert.notEqual(message, '');
  assert.equal(calculations.state().resultText, '');
  calculations.delete();
});

// The page asks by the size alone before it reads a file; a file past the cap is never copied.
test('a document past the cap is refused by its size in the language in force', () => {
  const calculations = workedDocument('ES');
  const before = calculations.state().resultText;
  const cap = 256 * 2 ** 20;
  assert.equal(calculations.openRefusal('grande.zlr_sqr', cap), '');
  assert.equal(calculations.openRefusal('grande.zlr_sqr', 3), '');
  const refusal = calculations.openRefusal('grande.zlr_sqr', 2 * 2 ** 30);
  assert.equal(
    refusal,
    '"grande.zlr_sqr" no es un documento de Zelmora - Square Root: es mayor que 256 MB, ' +
      'tamaño que ningún documento alcanza.',
  );
  assert.equal(calculations.openRefusal('grande.zlr_sqr', cap + 1), refusal);
  assert.equal(calculations.open('grande.zlr_sqr', new Uint8Array(cap + 1)), refusal);
  assert.equal(calculations.state().resultText, before);
  calculations.delete();
});

test('bad radicand text gives a worksheet, never a failure', () => {
  for (const typed of ['', 'abc', '--', '1e999', '٣', '9'.repeat(400)]) {
    const shown = zelmora.worksheet(typed, { language: 'PT' });
    assert.equal(typeof shown, 'string');
    assert.ok(shown.length > 0, typed);
  }
});

test('options the module does not know read as the defaults', () => {
  const plain = zelmora.worksheet('39601', {});
  assert.equal(zelmora.worksheet('39601', { language: 'XX', format: 12, trials: null }), plain);
  assert.equal(zelmora.worksheet('39601', undefined), plain);
});

// --- Exact digits and the school layouts, against the desktop tool's own bytes ---
const desktopTool = process.env.ZELMORA_CLI;
const withoutTool = { skip: desktopTool ? false : 'ZELMORA_CLI names no desktop tool' };

function desktopWorksheet(typed, language, extra) {
  return new Uint8Array(
    execFileSync(desktopTool, [
      '--worksheet',
      '--encoding',
      'cp1252',
      '--line-ends',
      'crlf',
      '--lang',
      language,
      '--format',
      ',2N.10',
      ...extra,
      '--',
      typed,
    ]),
  );
}

// The tool prints the worksheet as the engine writes it, its last line ended.
function ended(bytes) {
  const crlf = bytes.length >= 2 && bytes[bytes.length - 2] === 13 && bytes[bytes.length - 1] === 10;
  return crlf ? bytes : new Uint8Array([...bytes, 13, 10]);
}

const worksheetCases = [
  { name: 'box grid of 39601', typed: '39601', language: 'ES', options: { layout: 'box' }, tool: ['--layout', 'box'] },
  {
    name: 'division grid of 2 with trials',
    typed: '2',
    language: 'EN',
    options: { layout: 'division', trials: true },
    tool: ['--layout', 'division', '--trials'],
  },
  {
    name: 'box grid of 1234567,891',
    typed: '1234567,891',
    language: 'PT',
    options: { layout: 'box' },
    tool: ['--layout', 'box'],
  },
  {
    name: 'root of 2 to 50 places',
    typed: '2',
    language: 'EN',
    options: { exactDigits: true, rootPlaces: 50 },
    tool: ['--root-places', '50'],
  },
  {
    name: '23 digits at 0 places',
    typed: '12345678901234567890123',
    language: 'ES',
    options: { exactDigits: true, rootPlaces: 0 },
    tool: ['--root-places', '0'],
  },
  {
    name: 'exact digits in the division grid',
    typed: '0,000123456789',
    language: 'PT',
    options: { exactDigits: true, rootPlaces: 12, layout: 'division' },
    tool: ['--root-places', '12', '--layout', 'division'],
  },
];

for (const row of worksheetCases) {
  test(`worksheet: ${row.name}, as the desktop tool writes it`, withoutTool, () => {
    const shown = zelmora.worksheetBytes(row.typed, { language: row.language, format: ',2N.10', ...row.options });
    assertSameBytes(ended(shown), desktopWorksheet(row.typed, row.language, row.tool), row.name);
  });
}

test('root places beyond 0..1000 are brought to the nearest, layouts that are none read as Zelmora', () => {
  const at = (places) => zelmora.worksheet('2', { exactDigits: true, rootPlaces: places });
  assert.equal(at(-5), at(0));
  assert.equal(at(5000), at(1000));
  assert.notEqual(at(1000), at(0));
  assert.equal(zelmora.worksheet('39601', { layout: 'spiral' }), zelmora.worksheet('39601', {}));
  assert.notEqual(zelmora.worksheet('39601', { layout: 'box' }), zelmora.worksheet('39601', {}));
});

test('a document with exact digits keeps the long radicands as the desktop tool saves them', withoutTool, () => {
  const typed = ['2', '12345678901234567890123', '98765432109876543210,0123456789'];
  const calculations = new zelmora.Calculations();
  calculations.setOptions({ language: 'EN', format: ',2N.10', exactDigits: true, rootPlaces: 50, layout: 'box' });
  typed.forEach((radicand, k) => {
    if (k > 0) calculations.addNew();
    calculations.calculate(radicand);
  });
  const saved = calculations.save('exact.zlr_sqr');
  const target = path.join(mkdtempSync(path.join(tmpdir(), 'zelmora-web-')), 'exact.zlr_sqr');
  execFileSync(desktopTool, [
    '--lang',
    'EN',
    '--format',
    ',2N.10',
    '--root-places',
    '50',
    '--layout',
    'box',
    ...typed,
    '--save',
    target,
  ]);
  assertSameBytes(saved, new Uint8Array(readFileSync(target)), 'document');
  assert.match(cp1252Text(saved), /12345678901234567890123/);

  const reopened = new zelmora.Calculations();
  reopened.setOptions({ language: 'EN', format: ',2N.10', exactDigits: true, rootPlaces: 50 });
  assert.equal(reopened.open('exact.zlr_sqr', saved), '');
  assertSameBytes(reopened.save('again.zlr_sqr'), saved, 'saved again');
  calculations.delete();
  reopened.delete();
});

test('a long exact worksheet in the document reports its progress in whole percents up to 100', () => {
  const reported = [];
  globalThis.zelmoraProgress = (percent) => reported.push(percent);
  try {
    const calculations = new zelmora.Calculations();
    calculations.setOptions({ language: 'EN', exactDigits: true, rootPlaces: 300 });
    calculations.calculate('2');
    calculations.delete();
  } finally {
    delete globalThis.zelmoraProgress;
  }
  assert.ok(reported.length > 10, `${reported.length} reports`);
  assert.equal(reported.at(-1), 100);
  for (let i = 1; i < reported.length; i++) assert.ok(reported[i] > reported[i - 1], `${reported}`);
});

test('a worksheet option redraws the calculation in view and draws none unasked', () => {
  const calculations = new zelmora.Calculations();
  const options = { language: 'EN', format: ',2N.10', layout: 'zelmora' };
  calculations.setOptions(options);
  calculations.redraw('39601');
  assert.equal(calculations.state().resultText, '');
  calculations.calculate('39601');
  calculations.setOptions({ ...options, layout: 'box' });
  calculations.redraw('39601');
  const result = calculations.state().resultText;
  assert.ok(result.includes('\\/3.96.01 | 199\r\n'), result);
  assert.equal(result.split('Nº[').length - 1, 1);
  calculations.delete();
});

test('the first visit proposes from the first browser language that names a country', () => {
  assert.deepEqual(zelmora.firstVisitProposal(['en', 'en-IN'], 'EN'), {
    country: 'IN',
    formatCode: '.2N,30',
    formatText: 'Write numbers as 12,34,567.89',
    layout: 'division',
    layoutText: "Its schools' layout: Division",
    heading: 'As in your country:',
    confirm: 'Use what is ticked',
  });
  const brazil = zelmora.firstVisitProposal(['pt-BR'], 'PT');
  assert.equal(brazil.formatText, 'Escrever números assim: 1.234.567,89');
  assert.equal(brazil.layoutText, 'Disposição das suas escolas: Chave');
  const none = zelmora.firstVisitProposal(['fr', 'ar-EG'], 'ES');
  assert.deepEqual([none.country, none.formatCode, none.layout], ['', '', '']);
  assert.equal(none.heading, 'Como en tu país:');
});

test('the built service worker keeps every file of the site, each with a revision', () => {
  const worker = readFileSync(path.join(siteFolder, 'sw.js'), 'utf8');
  const list = worker.match(/const Precache = (\[.*?\]);/s);
  assert.ok(list, 'the worker carries its list');
  const kept = new Set(JSON.parse(list[1]).map((entry) => entry.url));
  const files = readdirSync(siteFolder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(siteFolder, path.join(entry.parentPath ?? entry.path, entry.name)))
    .filter((name) => name !== 'sw.js');
  assert.deepEqual([...kept].sort(), files.sort());
  for (const name of ['index.html', 'zelmora.wasm', 'views/calculation.js', 'help/LayoutsPT.Html']) {
    assert.ok(kept.has(name), name);
  }
});
