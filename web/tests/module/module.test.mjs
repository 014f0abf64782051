// The WebAssembly module against the desktop engine's golden files, byte for byte.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { cp1252Text, golden, goldenWorksheets, loadModule } from './loadModule.mjs';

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
