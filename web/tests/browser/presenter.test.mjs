// Presenter mode: the stage full screen through the browser's API, in large type, light or
// dark, left with Escape, F11 or the page's Close button.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { loadModule } from '../module/loadModule.mjs';
import { startSite, textOf } from './siteSession.mjs';

let site;
const zelmora = await loadModule();

before(async () => {
  site = await startSite();
});

after(async () => {
  await site?.stop();
});

async function stepsOf(page, typed) {
  await page.click('#tab-steps');
  await page.type('#steps-radicand', typed);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#stage-rule').textContent.length > 0);
}

const fullScreenId = (page) => page.evaluate(() => document.fullscreenElement?.id ?? null);
const styleOf = (page, selector) =>
  page.$eval(selector, (element) => {
    const style = getComputedStyle(element);
    return { fontSize: parseFloat(style.fontSize), color: style.color, background: style.backgroundColor };
  });

async function enterPresenter(page) {
  await page.click('#presenter');
  await page.waitForFunction(
    () =>
      document.fullscreenElement?.id === 'stage-box' &&
      document.querySelector('#stage-box').classList.contains('presenting'),
  );
}

const Ways = [
  { name: 'Escape', leave: (page) => page.keyboard.press('Escape') },
  { name: 'F11', leave: (page) => page.keyboard.press('F11') },
  { name: 'the Close button', leave: (page) => page.click('#presenter-close') },
];

for (const way of Ways) {
  test(`presenter mode fills the screen in large type and ${way.name} leaves it`, async () => {
    const { page } = await site.openSite();
    await stepsOf(page, '39601');
    const before = await styleOf(page, '#stage-worksheet');
    assert.equal(await page.$eval('#presenter-close', (button) => button.checkVisibility()), false);

    await enterPresenter(page);
    assert.equal(await fullScreenId(page), 'stage-box');
    const presenting = await styleOf(page, '#stage-worksheet');
    assert.ok(presenting.fontSize >= 2 * before.fontSize, `${presenting.fontSize}px against ${before.fontSize}px`);
    assert.ok((await styleOf(page, '#stage-rule')).fontSize >= presenting.fontSize);
    assert.equal(await textOf(page, '#presenter-close'), zelmora.pageTexts('EN').close);
    assert.equal(await page.$eval('#presenter-close', (button) => button.checkVisibility()), true);

    await way.leave(page);
    await page.waitForFunction(
      () => !document.fullscreenElement && !document.querySelector('#stage-box').classList.contains('presenting'),
    );
    assert.equal((await styleOf(page, '#stage-worksheet')).fontSize, before.fontSize);
    await page.close();
  });
}

test('presenter mode switches between light and dark, by button and by T', async () => {
  const { page } = await site.openSite();
  await stepsOf(page, '39601');
  await enterPresenter(page);
  const light = await styleOf(page, '#stage-box');
  assert.deepEqual([light.background, light.color], ['rgb(255, 255, 255)', 'rgb(0, 0, 0)']);
  await page.click('#stage-theme');
  const dark = await styleOf(page, '#stage-box');
  assert.deepEqual([dark.background, dark.color], ['rgb(0, 0, 0)', 'rgb(255, 255, 255)']);
  await page.keyboard.press('t');
  assert.equal((await styleOf(page, '#stage-box')).background, 'rgb(255, 255, 255)');
  await page.close();
});

test('the stages move on with F8 while presenting', async () => {
  const { page } = await site.openSite();
  await stepsOf(page, '39601');
  await enterPresenter(page);
  const stages = zelmora.reveal('39601', { language: 'EN' }).stages;
  await page.keyboard.press('F8');
  await page.keyboard.press('F8');
  assert.equal(await textOf(page, '#stage-rule'), stages[2].rule);
  await page.keyboard.down('Shift');
  await page.keyboard.press('F8');
  await page.keyboard.up('Shift');
  assert.equal(await textOf(page, '#stage-worksheet'), stages[1].worksheet);
  assert.equal(await fullScreenId(page), 'stage-box');
  await page.close();
});
