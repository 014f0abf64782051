// The page's choices that need no DOM: language, stored settings, root places, stage moves.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { pickLanguage } from '../../page/rules/language.js';
import { chosenRootPlaces, sheetRootPlaces } from '../../page/rules/rootPlaces.js';
import { layoutChoice, readSettings, storedText } from '../../page/rules/settings.js';
import { stageForKey, stageWithin } from '../../page/rules/stages.js';
import { helpLinks, HelpTopics } from '../../page/help-topics.js';

const languageCases = [
  { name: 'the language chosen last wins', kept: 'ES', tags: ['pt-BR'], expected: 'ES' },
  {
    name: "the browser's first language the program speaks",
    kept: null,
    tags: ['de-DE', 'pt-BR', 'es'],
    expected: 'PT',
  },
  { name: 'a bare language code', kept: null, tags: ['es'], expected: 'ES' },
  { name: 'English when the browser speaks none of them', kept: null, tags: ['de', 'fr-FR'], expected: 'EN' },
  { name: 'English when the browser names none', kept: null, tags: [], expected: 'EN' },
];
for (const row of languageCases) {
  test(`language: ${row.name}`, () => assert.equal(pickLanguage(row.kept, row.tags), row.expected));
}

const rootPlaceCases = [
  { typed: '50', expected: 50 },
  { typed: '12.9', expected: 12 },
  { typed: '-5', expected: 0 },
  { typed: '5000', expected: 1000 },
  { typed: 'abc', expected: 0 },
  { typed: 'Infinity', expected: 0 },
  { typed: '', expected: 0 },
];
for (const row of rootPlaceCases) {
  test(`root places: "${row.typed}" gives ${row.expected}`, () =>
    assert.equal(chosenRootPlaces(row.typed), row.expected));
}

test("a sheet's root places: empty keeps the format's own, else 0 to 100", () => {
  const cases = [
    ['', -1],
    ['  ', -1],
    ['many', -1],
    ['0', 0],
    ['7', 7],
    ['12.9', 12],
    ['250', 100],
    ['-3', 0],
  ];
  for (const [typed, places] of cases) assert.equal(sheetRootPlaces(String(typed)), places, `"${typed}"`);
});

/** @param {Record<string, string>} kept */
const storage = (kept) => ({ getItem: (/** @type {string} */ key) => kept[key] ?? null, setItem() {} });

test('a first visit gets the defaults, the language from the browser', () => {
  assert.deepEqual(readSettings(storage({}), ['pt-PT']), {
    language: 'PT',
    format: ',2N.10',
    trials: false,
    exactDigits: false,
    rootPlaces: 10,
    layout: 'zelmora',
  });
});

test('a returning visit gets what it kept, a layout that is none as Zelmora', () => {
  const kept = { language: 'ES', format: '.2N,10', trials: '1', exactDigits: '1', rootPlaces: '50', layout: 'box' };
  assert.deepEqual(readSettings(storage(kept), ['en']), {
    language: 'ES',
    format: '.2N,10',
    trials: true,
    exactDigits: true,
    rootPlaces: 50,
    layout: 'box',
  });
  assert.equal(layoutChoice('spiral'), 'zelmora');
  assert.equal(layoutChoice('division'), 'division');
});

test('settings are kept as the next visit reads them', () => {
  assert.deepEqual([storedText(true), storedText(false), storedText(50), storedText('box')], ['1', '0', '50', 'box']);
});

test('moves through the stages stop at the first and the last', () => {
  assert.deepEqual(
    [-1, 0, 4, 9, 12].map((to) => stageWithin(to, 10)),
    [0, 0, 4, 9, 9],
  );
  assert.equal(stageWithin(3, 0), 0);
});

const keyCases = [
  { key: 'F8', shiftKey: false, expected: 4 },
  { key: 'F8', shiftKey: true, expected: 2 },
  { key: 'Home', shiftKey: false, expected: 0 },
  { key: 'End', shiftKey: false, expected: 9 },
  { key: 'x', shiftKey: false, expected: undefined },
];
for (const row of keyCases) {
  test(`stage key ${row.shiftKey ? 'Shift+' : ''}${row.key} from stage 3 of 10`, () =>
    assert.equal(stageForKey(row, 3, 10), row.expected));
}

test('the help links name each topic in the language in force', () => {
  const texts = Object.fromEntries(HelpTopics.map((topic) => [`help${topic}`, `Title of ${topic}`]));
  const links = helpLinks('ES', texts);
  assert.equal(links.length, HelpTopics.length);
  assert.deepEqual(links[0], { href: 'help/LongHandES.Html', text: 'Title of LongHand' });
});
