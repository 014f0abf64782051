// Printing exercise sheets and answer keys as the page's print buttons lay them out: the PDF
// read back with pdftotext, its paper with pdfinfo.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import path from 'node:path';

import { loadModule } from '../module/loadModule.mjs';
import { startSite } from './siteSession.mjs';

let site;
const zelmora = await loadModule();

before(async () => {
  site = await startSite();
});

after(async () => {
  await site?.stop();
});

// The sheet made on the page; window.print only counted, as a test cannot answer its dialog.
async function makeSheet(page, choices) {
  await page.click('#tab-sheet');
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => {
      window.printed += 1;
    };
  });
  await page.type('#sheet-seed', choices.seed);
  if (choices.perfect) await page.select('#sheet-perfect', choices.perfect);
  if (choices.paper) await page.select('#sheet-paper', choices.paper);
  await page.click('#sheet-form button[type="submit"]');
  await page.waitForSelector('.sheet-page.key');
}

// The PDF the browser's "Save as PDF" gives after the print button, on the page's own paper.
async function printed(page, button, name) {
  await page.click(button);
  await page.waitForFunction(() => window.printed === 1);
  const file = path.join(site.scratch, `${name}.pdf`);
  writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
  return file;
}

const pdfText = (file) => execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });

// 1.234,56 in the ",2N.10" format as a number.
const numberOf = (shown) => Number(shown.replaceAll('.', '').replace(',', '.'));

test('the answer key prints alone, every radicand with its root', async () => {
  const { page } = await site.openSite();
  await makeSheet(page, { seed: '2718', perfect: '2' });
  const text = pdfText(await printed(page, '#print-key', 'key'));
  const texts = zelmora.pageTexts('EN');
  const sheet = zelmora.exerciseSheet({ seed: '2718', perfect: 2 }, { language: 'EN' });
  assert.ok(text.includes(texts.KeyHeading), text);
  assert.ok(!text.includes(texts.NameLine), "the pupils' sheet printed with the key");
  assert.match(text, /Seed 2718/);
  for (const entry of sheet.entries) {
    assert.ok(text.includes(`${entry.number}. ${entry.radicand}`), entry.radicand);
    // The root as the worksheet's head line writes it, a true root of the radicand.
    const root = entry.worksheet.split('\n')[0].split('|')[1].trim();
    assert.equal(numberOf(root) ** 2, numberOf(entry.radicand), `${root} for ${entry.radicand}`);
    assert.ok(text.includes(root), `the root ${root} of ${entry.radicand}`);
  }
  await page.close();
});

// pdfinfo's page size in PostScript points, width x height.
const Papers = [
  { paper: 'A4', points: [595, 842] },
  { paper: 'Letter', points: [612, 792] },
];

for (const { paper, points } of Papers) {
  for (const button of ['#print-sheet', '#print-key']) {
    test(`${button.slice(7)} printed on ${paper} paper has ${points.join(' x ')} pt pages`, async () => {
      const { page } = await site.openSite();
      await makeSheet(page, { seed: '4242', paper });
      const file = await printed(page, button, `${paper}-${button.slice(1)}`);
      const size = execFileSync('pdfinfo', [file], { encoding: 'utf8' }).match(/Page size:\s+([\d.]+) x ([\d.]+) pts/);
      assert.deepEqual([Math.round(Number(size[1])), Math.round(Number(size[2]))], points, size[0]);
      await page.close();
    });
  }
}

test('the paper chosen is kept for the next visit and named in the language shown', async () => {
  const { page } = await site.openSite('pt-BR');
  await page.click('#tab-sheet');
  await page.select('#sheet-paper', 'Letter');
  assert.equal(
    await page.$eval('#sheet-paper option[value="Letter"]', (option) => option.textContent),
    zelmora.pageTexts('PT').paperLetter,
  );
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#sheet-paper', (select) => select.value), 'Letter');
  await page.close();
});

// The cells' characters of every squared-paper grid within selector, grid by grid.
const gridCells = (page, selector) =>
  page.$$eval(`${selector} svg.squared-paper`, (grids) =>
    grids.map((grid) => [...grid.querySelectorAll('text.cell')].map((cell) => cell.textContent).join('')),
  );
const digitsOf = (text) => text.replace(/\s+/g, '');

test('in the box layout the sheet frames each radicand on squared paper and the key draws its grid', async () => {
  const { page } = await site.openSite();
  await page.select('#layout', 'box');
  await makeSheet(page, { seed: '4242', perfect: '2' });
  const sheet = zelmora.exerciseSheet({ seed: '4242', perfect: 2 }, { language: 'EN', layout: 'box' });
  const frames = sheet.entries.map((entry) => entry.frame.cells.map((cell) => cell.c).join(''));
  const keyGrids = sheet.entries.map((entry) => entry.keyPieces.find((piece) => piece.grid).grid);
  assert.deepEqual(await gridCells(page, '.sheet-page:not(.key)'), frames);
  assert.deepEqual(
    await gridCells(page, '.sheet-page.key'),
    keyGrids.map((grid) => grid.cells.map((cell) => cell.c).join('')),
  );
  assert.ok(await page.$$eval('.sheet-page.key svg line.stroke.box', (lines) => lines.length > 0), 'no box drawn');
  const radicalSigns = await page.$$eval('.sheet-page:not(.key) svg line.stroke.radical', (lines) => lines.length);
  assert.ok(radicalSigns >= sheet.entries.length, `${radicalSigns} radical strokes`);

  // Printed, each frame's digits stand in a row of cells, one digit to a cell.
  const pupils = digitsOf(pdfText(await printed(page, '#print-sheet', 'box-sheet')));
  for (const [index, digits] of frames.entries())
    assert.ok(pupils.includes(digits), `${digits} of exercise ${index + 1}`);
  await page.close();
});

test('choices the sheet cannot meet give the message the tool gives, and no sheet', async () => {
  const { page } = await site.openSite();
  await page.click('#tab-sheet');
  for (const [id, value] of [
    ['#sheet-min-pairs', '8'],
    ['#sheet-max-pairs', '8'],
    ['#sheet-radicand-places', '3'],
  ]) {
    await page.$eval(
      id,
      (input, shown) => {
        /** @type {HTMLInputElement} */ (input).value = shown;
      },
      value,
    );
  }
  await page.click('#sheet-form button[type="submit"]');
  const expected = zelmora.exerciseSheet({ minPairs: 8, maxPairs: 8, radicandPlaces: 3 }, { language: 'EN' }).refusal;
  assert.notEqual(expected, '');
  await page.waitForFunction((text) => document.getElementById('message').textContent === text, {}, expected);
  assert.equal(await page.$$eval('.sheet-page', (pages) => pages.length), 0);
  await page.close();
});
