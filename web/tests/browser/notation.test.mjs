// The English way of writing numbers on the page: a radicand the number format cannot read is
// refused beside the field with the desktop tool's message, and the number-format chooser
// refuses every choice the settings dialog would refuse, leaving the code in force as it was.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { loadModule } from '../module/loadModule.mjs';
import { calculate, startSite, textOf } from './siteSession.mjs';

let site;
const zelmora = await loadModule();

before(async () => {
  site = await startSite();
});

after(async () => {
  await site?.stop();
});

async function typeRadicand(page, typed) {
  await page.click('#radicand', { clickCount: 3 });
  await page.type('#radicand', typed);
  await page.keyboard.press('Enter');
}

const refusalShown = (page) =>
  page
    .waitForFunction(() => document.querySelector('#radicand-refusal').textContent !== '')
    .then(() => textOf(page, '#radicand-refusal'));

test('2.5 under the decimal comma is refused beside the field and kept; 1.000 is a thousand', async () => {
  const { page } = await site.openSite();
  const before = await textOf(page, '#result');
  await typeRadicand(page, '2.5');
  assert.equal(
    await refusalShown(page),
    "2.5: '.' groups thousands in the number format ,2N.10; the decimal symbol is ','",
  );
  assert.equal(await textOf(page, '#result'), before, 'nothing is calculated');
  assert.equal(await page.$eval('#radicand', (field) => field.value), '2.5');
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'radicand');
  assert.equal(await page.$eval('#radicand', (field) => field.getAttribute('aria-invalid')), 'true');

  await calculate(page, '1.000');
  const worksheet = zelmora.worksheet('1000', { language: 'EN', format: ',2N.10' }).trimEnd();
  assert.ok((await textOf(page, '#result')).includes(worksheet), 'the worksheet of 1000');
  assert.equal(await textOf(page, '#radicand-refusal'), '');
  await page.close();
});

test('the refusal is in the page language', async () => {
  const { page } = await site.openSite('es-ES');
  await typeRadicand(page, '2.5');
  assert.equal(
    await refusalShown(page),
    "2.5: '.' agrupa millares en el formato numérico ,2N.10; el símbolo decimal es ','",
  );
  await page.close();
});

// A choice as a user makes it: the control's new value and its change event.
async function choose(page, selector, value) {
  await page.$eval(
    selector,
    (element, chosen) => {
      element.value = chosen;
      element.dispatchEvent(new Event('change'));
    },
    value,
  );
}

async function refusedWith(page, message) {
  await page.waitForFunction((text) => document.querySelector('#format-refusal').textContent === text, {}, message);
  assert.equal(await textOf(page, '#format-shown'), ',2N.10', 'the code in force stays');
}

test('the format chooser refuses what the settings dialog refuses, and the code in force stays', async () => {
  const { page } = await site.openSite();
  await page.click('#format-chooser summary');
  const notACode = /^A number format code has six characters, as ,2N\.10: /;
  await choose(page, '#format-code', '9Z9Z9Z');
  await page.waitForFunction(() => document.querySelector('#format-refusal').textContent !== '');
  assert.match(await textOf(page, '#format-refusal'), notACode);
  assert.equal(await textOf(page, '#format-shown'), ',2N.10');
  await choose(page, '#format-code', '.2N.10');
  await refusedWith(page, 'The decimal symbol should not be equal to the symbol grouping of digits.');
  await choose(page, '#format-code', ',2N.10');
  await page.waitForFunction(() => document.querySelector('#format-refusal').textContent === '');

  await choose(page, '#decimal-places', '9');
  await refusedWith(page, 'The number of decimal places goes from 1 to 7.');
  await choose(page, '#decimal-places', '2');
  await choose(page, '#decimal-symbol', '.');
  await refusedWith(page, 'The decimal symbol should not be equal to the symbol grouping of digits.');

  // What is worked is still in the format in force.
  await calculate(page, '1234,5');
  const worksheet = zelmora.worksheet('1234,5', { language: 'EN', format: ',2N.10' }).trimEnd();
  assert.ok((await textOf(page, '#result')).includes(worksheet), 'worked under ,2N.10');

  // The English way, chosen whole: "2,5" is then the one refused.
  await choose(page, '#format-code', '.2N,10');
  await page.waitForFunction(() => document.querySelector('#format-shown').textContent === '.2N,10');
  assert.equal(await textOf(page, '#format-refusal'), '');
  await typeRadicand(page, '2,5');
  assert.equal(
    await refusalShown(page),
    "2,5: ',' groups thousands in the number format .2N,10; the decimal symbol is '.'",
  );
  await page.close();
});

test('the chooser speaks the page language', async () => {
  const { page } = await site.openSite('pt-BR');
  await page.click('#format-chooser summary');
  await choose(page, '#decimal-places', '9');
  await page.waitForFunction(() => document.querySelector('#format-refusal').textContent !== '');
  assert.equal(await textOf(page, '#format-refusal'), 'O número de casas decimais vai de 1 a 7.');
  await page.close();
});

test('step by step and practice refuse it the same way, the field kept', async () => {
  const { page } = await site.openSite();
  const refusal = "2.5: '.' groups thousands in the number format ,2N.10; the decimal symbol is ','";
  await page.click('#tab-steps');
  await page.type('#steps-radicand', '2.5');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
    (text) => document.querySelector('#steps-radicand-refusal').textContent === text,
    {},
    refusal,
  );
  assert.equal(await textOf(page, '#stage-worksheet'), '', 'no stage shown');
  assert.equal(await page.$eval('#steps-radicand', (field) => field.value), '2.5');

  await page.click('#tab-practice');
  await page.type('#practice-radicand', '2.5');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
    (text) => document.querySelector('#practice-radicand-refusal').textContent === text,
    {},
    refusal,
  );
  assert.equal(await textOf(page, '#practice-question'), '', 'no practice started');
  assert.equal(await page.$eval('#practice-radicand', (field) => field.value), '2.5');
  await page.close();
});
