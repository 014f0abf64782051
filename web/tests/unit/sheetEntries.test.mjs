// What an exercise sheet's pages say: the pupil's sheet and the key, each exercise's working.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import {
  entryHeading,
  freshSeed,
  keyPiecesOf,
  seedLine,
  sheetChoicesOf,
  sheetHeading,
} from '../../page/rules/sheetEntries.js';

const texts = {
  SheetHeading: 'Square roots: exercises',
  KeyHeading: 'Square roots: answer key',
  NameLine: 'Name:',
  Instruction: 'Work each root.',
  RootPlacesLine: 'Root places:',
  SeedLine: 'Seed',
};
const sheet = { title: 'Class 7B', seed: '4242', rootPlaces: 2, entries: [] };

const headingCases = [
  {
    name: 'the pupil sheet asks for a name and says what to do',
    sheet,
    key: false,
    expected: [
      ['h2', 'Square roots: exercises'],
      ['p', 'Class 7B'],
      ['p', `Name: ${'_'.repeat(40)}`],
      ['p', 'Work each root.'],
      ['p', 'Root places: 2'],
    ],
  },
  {
    name: 'the key has neither',
    sheet,
    key: true,
    expected: [
      ['h2', 'Square roots: answer key'],
      ['p', 'Class 7B'],
      ['p', 'Root places: 2'],
    ],
  },
  {
    name: 'a sheet without a title has no title line',
    sheet: { ...sheet, title: '' },
    key: true,
    expected: [
      ['h2', 'Square roots: answer key'],
      ['p', 'Root places: 2'],
    ],
  },
];

for (const row of headingCases) {
  test(`heading: ${row.name}`, () => {
    const lines = sheetHeading(row.sheet, row.key, texts);
    assert.deepEqual(
      lines.map((line) => [line.tag, line.text]),
      row.expected,
    );
  });
}

test('the title line has its own class, the seed closes the page', () => {
  assert.equal(sheetHeading(sheet, false, texts)[1].className, 'sheet-title');
  assert.equal(seedLine(sheet, texts), 'Seed 4242');
});

test('an exercise is headed by its number and radicand, in pairs only when asked', () => {
  const entry = { number: 3, radicand: '03.96.01', plainRadicand: '39.601' };
  assert.equal(entryHeading(entry), '3. 03.96.01');
  assert.equal(entryHeading(entry, true), '3. 03.96.01');
  assert.equal(entryHeading(entry, false), '3. 39.601');
});

test('the key shows the pieces of a school layout, else the worksheet as one text', () => {
  const grid = { rows: 1, columns: 1, cells: [], segments: [] };
  const pieces = [
    { text: 'Proof', grid: undefined },
    { text: '', grid },
  ];
  assert.equal(keyPiecesOf({ worksheet: 'w', keyPieces: pieces }), pieces);
  assert.deepEqual(keyPiecesOf({ worksheet: 'the worksheet', keyPieces: undefined }), [
    { text: 'the worksheet', grid: undefined },
  ]);
});

test("the form's fields become the engine's choices; the seed stays digits", () => {
  const choices = sheetChoicesOf({
    count: '10',
    minPairs: '1',
    maxPairs: '3',
    radicandPlaces: '0',
    perfect: '2',
    rootPlaces: '',
    title: 'Class 7B',
    seed: '18446744073709551615',
    showPairs: true,
  });
  assert.deepEqual(choices, {
    count: 10,
    minPairs: 1,
    maxPairs: 3,
    radicandPlaces: 0,
    perfect: 2,
    rootPlaces: -1,
    title: 'Class 7B',
    seed: '18446744073709551615',
    showPairs: true,
  });
});

test('a fresh seed is the random 32 bits as digits', () => {
  const random = { getRandomValues: (/** @type {Uint32Array} */ array) => array.fill(4294967295) };
  assert.equal(freshSeed(random), '4294967295');
});
