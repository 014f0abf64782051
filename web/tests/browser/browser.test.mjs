// The page in Debian's chromium, headless, driven through puppeteer-core as a user would:
// typing, switching language, practising, stepping, opening and saving, printing, offline.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, truncateSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { cp1252Text, dataFolder, golden, loadModule } from '../module/loadModule.mjs';
import { calculate, choose, startSite, textOf } from './siteSession.mjs';

let site;
let scratch;
let origin;
let openSite;
const zelmora = await loadModule();

before(async () => {
  site = await startSite();
  ({ scratch, origin, openSite } = site);
});

after(async () => {
  await site?.stop();
});

test('39601 typed and Enter shows the worksheet the desktop engine writes', async () => {
  const { page } = await openSite();
  await calculate(page, '39601');
  const result = await textOf(page, '#result');
  assert.ok(result.includes(cp1252Text(golden('engine', 'worksheet_39601_EN.txt'))), result);
  await page.close();
});

test('the language follows the browser and switches to the catalogue texts', async () => {
  const { page } = await openSite('pt-BR');
  assert.equal(await textOf(page, 'label[for="radicand"]'), zelmora.pageTexts('PT').Label_Valor01);
  await page.select('#language', 'ES');
  await page.waitForFunction(
    (text) => document.querySelector('#calculate').textContent === text,
    {},
    zelmora.pageTexts('ES').Button_Calcular,
  );
  await calculate(page, '39601');
  assert.match(await textOf(page, '#result'), /Obtener el número de posición 1/);
  await page.close();
});

test('a practice takes a wrong answer with its hint, then the right one', async () => {
  const { page } = await openSite();
  await page.click('#tab-practice');
  await page.type('#practice-radicand', '39601');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#practice-question').textContent.length > 0);
  const question = await textOf(page, '#practice-question');
  await page.type('#practice-answer', '7');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#practice-feedback').dataset.verdict === 'wrong');
  const hint = await textOf(page, '#practice-feedback');
  assert.ok(hint.length > 0);
  assert.equal(await textOf(page, '#practice-question'), question);
  await page.type('#practice-answer', '1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#practice-feedback').dataset.verdict === 'right');
  assert.notEqual(await textOf(page, '#practice-question'), question);
  await page.close();
});

test('step by step goes forward and back through the stages with their rules', async () => {
  const { page } = await openSite();
  await page.click('#tab-steps');
  await page.type('#steps-radicand', '39601');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#stage-rule').textContent.length > 0);
  const stages = zelmora.reveal('39601', { language: 'EN' }).stages;
  assert.equal(await textOf(page, '#stage-rule'), stages[0].rule);
  await page.click('#stage-next');
  await page.click('#stage-next');
  assert.equal(await textOf(page, '#stage-rule'), stages[2].rule);
  assert.equal(await textOf(page, '#stage-worksheet'), stages[2].worksheet);
  await page.click('#stage-back');
  assert.equal(await textOf(page, '#stage-rule'), stages[1].rule);
  await page.click('#stage-all');
  assert.equal(await textOf(page, '#stage-worksheet'), stages.at(-1).worksheet);
  await page.close();
});

test('a document opened from the device is saved as the desktop tool saves it', async () => {
  const { page } = await openSite();
  const downloads = mkdtempSync(path.join(scratch, 'downloads-'));
  const session = await page.target().createCDPSession();
  await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const input = await page.$('#document-file');
  await input.uploadFile(path.join(dataFolder, 'document', 'calculations_EN.zlr_sqr'));
  await page.waitForFunction(() => document.querySelector('#result').textContent.includes('Nº[4]'));
  assert.equal(await textOf(page, '#result'), cp1252Text(golden('document', 'calculations_EN.txt')));
  await page.click('#save-document');
  const saved = path.join(downloads, 'Zelmora.zlr_sqr');
  for (let i = 0; i < 100 && !readdirSync(downloads).includes('Zelmora.zlr_sqr'); i++)
    await new Promise((r) => setTimeout(r, 100));
  const expected = process.env.ZELMORA_CLI
    ? desktopToolSave(path.join(dataFolder, 'document', 'calculations_EN.zlr_sqr'))
    : readFileSync(path.join(dataFolder, 'document', 'reopened.zlr_sqr'));
  assert.deepEqual(readFileSync(saved), expected);
  await page.close();
});

// A sparse file: 300 MB on the device that cost nothing, which the page must not read to refuse.
test("a file past the documents' cap is refused with the desktop message, the result kept", async () => {
  const { page } = await openSite();
  await calculate(page, '39601');
  const before = await textOf(page, '#result');
  const huge = path.join(scratch, 'huge.zlr_sqr');
  writeFileSync(huge, '1\r\n1\r\n4\r\n');
  truncateSync(huge, 300 * 2 ** 20);
  await page.evaluate(() => {
    window.filesRead = 0;
    const read = Blob.prototype.arrayBuffer;
    Blob.prototype.arrayBuffer = function arrayBuffer() {
      window.filesRead += 1;
      return read.call(this);
    };
  });
  await (await page.$('#document-file')).uploadFile(huge);
  await page.waitForFunction(() => document.querySelector('#message').textContent.length > 0);
  assert.equal(
    await textOf(page, '#message'),
    '"huge.zlr_sqr" is not a Zelmora - Square Root document: it is larger than 256 MB, which no document reaches.',
  );
  assert.equal(await textOf(page, '#result'), before);
  assert.equal(await page.evaluate(() => window.filesRead), 0, 'the page read the file');
  await page.close();
});

function desktopToolSave(documentPath) {
  const target = path.join(scratch, 'desktop.zlr_sqr');
  execFileSync(process.env.ZELMORA_CLI, [
    '--lang',
    'EN',
    '--format',
    ',2N.10',
    '--open',
    documentPath,
    '--save',
    target,
  ]);
  return readFileSync(target);
}

test('an exercise sheet prints to PDF with its heading, radicands and seed', async () => {
  const { page } = await openSite();
  await page.click('#tab-sheet');
  await page.type('#sheet-seed', '4242');
  await page.click('#sheet-form button[type="submit"]');
  await page.waitForSelector('.sheet-page');
  await page.evaluate(() => {
    document.body.dataset.print = 'sheet';
  });
  const pdf = path.join(scratch, 'sheet.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  const sheet = zelmora.exerciseSheet({ seed: '4242' }, { language: 'EN' });
  assert.match(text, /Square roots: exercises/);
  assert.match(text, /Seed 4242/);
  // The pupil splits the radicand into pairs unless the teacher asks for them.
  for (const entry of sheet.entries) {
    assert.ok(text.includes(`${entry.number}. ${entry.plainRadicand}`), entry.plainRadicand);
    assert.ok(!text.includes(entry.radicand), entry.radicand);
  }
  assert.doesNotMatch(text, /answer key/);

  await page.click('#sheet-show-pairs');
  await page.click('#sheet-form button[type="submit"]');
  await page.waitForFunction(
    (heading) => [...document.querySelectorAll('.sheet-page h3')].some((h) => h.textContent === heading),
    {},
    `1. ${sheet.entries[0].radicand}`,
  );
  const paired = path.join(scratch, 'paired-sheet.pdf');
  writeFileSync(paired, await page.pdf({ format: 'A4' }));
  const pairedText = execFileSync('pdftotext', ['-layout', paired, '-'], { encoding: 'utf8' });
  for (const entry of sheet.entries)
    assert.ok(pairedText.includes(`${entry.number}. ${entry.radicand}`), entry.radicand);
  await page.close();
});

test('after the first visit the page works offline from its service worker', async () => {
  const { page } = await openSite();
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }),
      );
    }
  });
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await calculate(page, '2');
  assert.ok((await textOf(page, '#result')).includes(cp1252Text(golden('engine', 'worksheet_2_EN.txt'))));
  await page.setOfflineMode(false);
  await page.close();
});

test('the page asks for nothing outside its own origin', async () => {
  const { page, requests } = await openSite();
  await calculate(page, '39601');
  await page.click('#tab-help');
  assert.ok(requests.length > 0);
  for (const url of requests)
    assert.ok(url.startsWith(`${origin}/`) || url.startsWith('blob:') || url.startsWith('data:'), url);
  assert.equal((await page.cookies()).length, 0);
  await page.close();
});

test('the Box layout chosen shows the box grid, its countries as the title', async () => {
  const { page } = await openSite();
  await page.select('#layout', 'box');
  assert.match(await page.$eval('#layout', (element) => element.title), /Spain, Latin America, Portugal, Brazil/);
  await calculate(page, '39601');
  const grid = zelmora.worksheet('39601', { language: 'EN', format: ',2N.10', layout: 'box' }).trimEnd();
  assert.ok((await textOf(page, '#result')).includes(grid), 'the box grid in the result');
  assert.notEqual(grid, zelmora.worksheet('39601', { language: 'EN', format: ',2N.10' }).trimEnd());
  await page.close();
});

test('a radicand typed gives one answer in the grids; the note beside the field says what is lost', async () => {
  const { page } = await openSite();
  const note = () => textOf(page, '#radicand-note');
  await page.select('#layout', 'box');
  const rows = [
    ['2,345', '2,3450 = 1,53² + 0,0041'],
    ['5.836,369', '5836,3690 = 76,39² + 0,9369'],
    ['9999999800000001', '9999999800000001 = 99999999² + 0'],
    ['34870412123023,18', '34870412123023,1800 = 5905117,45² + 24728,6775'],
  ];
  for (const [typed, answer] of rows) {
    await calculate(page, typed);
    const result = await textOf(page, '#result');
    assert.ok(result.includes(answer), `${typed}: ${result}`);
    assert.ok(result.includes(zelmora.worksheet(typed, { language: 'EN', format: ',2N.10', layout: 'box' }).trimEnd()));
    assert.equal(await note(), '', `${typed}: a grid works every digit`);
  }
  await page.click('#tab-steps');
  await page.type('#steps-radicand', '2,345');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#stage-rule').textContent.length > 0);
  await page.click('#stage-all');
  assert.ok((await textOf(page, '#stage-worksheet')).includes('2,3450 = 1,53² + 0,0041'));

  await page.click('#tab-calculation');
  await page.select('#layout', 'zelmora');
  await calculate(page, '9999999800000001');
  assert.equal(
    await note(),
    'The radicand has more than 15 significant digits and was worked as 9.999.999.800.000.000,00. ' +
      'To keep every digit, tick Exact digits.',
  );
  await calculate(page, '2,345');
  assert.match(await note(), /^The radicand was rounded to 2,34 .*under Number format\.$/);
  await choose(page, '#exact-digits', true);
  await calculate(page, '9999999800000001');
  assert.equal(await note(), '', 'exact digits keep every digit');
  await page.close();
});

test('exact digits at 50 root places give the root of 2 to 50 places', async () => {
  const { page } = await openSite();
  await choose(page, '#exact-digits', true);
  await choose(page, '#root-places', '50');
  await calculate(page, '2');
  const result = await textOf(page, '#result');
  assert.match(result, /1,41421356237309504880168872420969807856967187537694/);
  const worksheet = zelmora.worksheet('2', { language: 'EN', format: ',2N.10', exactDigits: true, rootPlaces: 50 });
  assert.ok(result.includes(worksheet.trimEnd()), 'the exact worksheet in the result');
  await page.close();
});

test('the options and their help topics are in the language chosen', async () => {
  const { page } = await openSite('pt-BR');
  const texts = zelmora.pageTexts('PT');
  assert.equal((await textOf(page, '#layout option[value="box"]')).trim(), texts.CaptionLayoutBox);
  const exactLabel = await page.$eval('#exact-digits', (box) => box.parentElement.textContent);
  assert.equal(exactLabel.trim(), texts.MI_DigitosExatos);
  for (const topic of ['ExactDigitsPT.Html', 'LayoutsPT.Html']) {
    assert.ok(await page.$(`#help-topics a[href="help/${topic}"]`), topic);
    const response = await page.evaluate((href) => fetch(href).then((r) => r.status), `help/${topic}`);
    assert.equal(response, 200, topic);
  }
  await page.close();
});
