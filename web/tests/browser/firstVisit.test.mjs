// The first visit in the browser's language, as a British, an Indian, a Spanish and a Brazilian
// teacher find the page: the country's way of writing numbers and its schools' layout offered
// unticked, put in force only when ticked and confirmed, and offered no more once a format is
// kept. And the worksheet options redraw the calculation in view at once.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { loadModule } from '../module/loadModule.mjs';
import { calculate, choose, startSite, textOf } from './siteSession.mjs';

let site;
const zelmora = await loadModule();

before(async () => {
  site = await startSite();
});

after(async () => {
  await site?.stop();
});

const isShown = (page, selector) => page.$eval(selector, (element) => !element.closest('[hidden]'));

async function resultIncludes(page, text) {
  await page.waitForFunction(
    (piece) =>
      document.querySelector('#result').textContent.includes(piece) && document.querySelector('#working').hidden,
    { timeout: 10000 },
    text,
  );
}

const teachers = [
  { tag: 'en-GB', language: 'EN', code: '.2N,10', layout: 'division', typed: '1234567.5' },
  { tag: 'en-IN', language: 'EN', code: '.2N,30', layout: 'division', typed: '1234567.5' },
  { tag: 'es-ES', language: 'ES', code: ',2N.10', layout: 'box', typed: '1234567,5' },
  { tag: 'pt-BR', language: 'PT', code: ',2N.10', layout: 'box', typed: '1234567,5' },
];

for (const teacher of teachers) {
  test(`a first visit in ${teacher.tag} offers its numbers and layout and applies them when ticked`, async () => {
    const { page } = await site.openSite(teacher.tag);
    const offered = zelmora.firstVisitProposal([teacher.tag], teacher.language);
    assert.equal(offered.formatCode, teacher.code);
    assert.equal(offered.layout, teacher.layout);
    assert.ok(await isShown(page, '#first-visit'));
    assert.equal(await textOf(page, '#proposed-format-text'), offered.formatText);
    assert.equal(await textOf(page, '#proposed-layout-text'), offered.layoutText);
    assert.equal(await textOf(page, '#first-visit-confirm'), offered.confirm);
    assert.equal(await page.$eval('#proposed-format', (box) => box.checked), false);
    assert.equal(await page.$eval('#proposed-layout', (box) => box.checked), false);
    assert.equal(await textOf(page, '#format-shown'), ',2N.10', 'nothing in force unasked');

    await page.click('#proposed-format');
    await page.click('#proposed-layout');
    await page.click('#first-visit-confirm');
    await page.waitForFunction(
      (code) => document.querySelector('#format-shown').textContent === code,
      {},
      teacher.code,
    );
    assert.equal(await isShown(page, '#first-visit'), false);
    assert.equal(await page.$eval('#layout', (select) => select.value), teacher.layout);
    assert.equal(await page.evaluate(() => localStorage.getItem('format')), teacher.code);
    await calculate(page, teacher.typed);
    const worksheet = zelmora.worksheet(teacher.typed, {
      language: teacher.language,
      format: teacher.code,
      layout: teacher.layout,
    });
    assert.ok((await textOf(page, '#result')).includes(worksheet.trimEnd()), 'the worksheet in the country’s way');

    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await isShown(page, '#first-visit'), false, 'a kept format is not offered again');
    assert.equal(await textOf(page, '#format-shown'), teacher.code);
    await page.close();
  });
}

test('an offer confirmed with nothing ticked changes nothing', async () => {
  const { page } = await site.openSite('en-IN');
  assert.ok(await isShown(page, '#first-visit'));
  await page.click('#first-visit-confirm');
  await page.waitForFunction(() => document.querySelector('#first-visit').hidden);
  assert.equal(await textOf(page, '#format-shown'), ',2N.10');
  assert.equal(await page.$eval('#layout', (select) => select.value), 'zelmora');
  await page.close();
});

test('a language without a country offers nothing', async () => {
  const { page } = await site.openSite('en');
  assert.equal(await isShown(page, '#first-visit'), false);
  await page.close();
});

test('the layout, the trials and exact digits redraw the calculation in view at once', async () => {
  const { page } = await site.openSite('en');
  await calculate(page, '39601');
  const options = { language: 'EN', format: ',2N.10' };
  await page.select('#layout', 'box');
  await resultIncludes(page, zelmora.worksheet('39601', { ...options, layout: 'box' }).trimEnd());
  await choose(page, '#trials', true);
  await resultIncludes(page, zelmora.worksheet('39601', { ...options, layout: 'box', trials: true }).trimEnd());
  await choose(page, '#exact-digits', true);
  const exact = { ...options, layout: 'box', trials: true, exactDigits: true, rootPlaces: 10 };
  await resultIncludes(page, zelmora.worksheet('39601', exact).trimEnd());
  assert.equal((await textOf(page, '#result')).split('Nº[').length - 1, 1, 'one block, redrawn in place');
  await page.close();
});
