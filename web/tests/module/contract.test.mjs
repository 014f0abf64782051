// The values the module gives have exactly the fields engine-contract.js declares for them,
// so a field renamed on either side fails here as the type check fails on the page's side.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';

import { loadModule } from './loadModule.mjs';

const zelmora = await loadModule();

// A field list at the outer level of "{ a: string, b: { c: number } }".
function inlineFields(body) {
  const names = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i <= body.length; i++) {
    const c = body[i];
    if (c === '{' || c === '(' || c === '[' || c === '<') depth++;
    else if (c === '}' || c === ')' || c === ']' || c === '>') depth--;
    else if ((c === ',' && depth === 0) || i === body.length) {
      names.push(body.slice(start, i).trim().split(/\??:/)[0]);
      start = i + 1;
    }
  }
  return names;
}

// Each typedef of the contract with its fields: "@typedef {object} Name" with its
// "@property" lines, or "@typedef {{ ... }} Name".
function declaredFields() {
  const contract = readFileSync(path.join(import.meta.dirname, '../../page/engine-contract.js'), 'utf8');
  const declared = {};
  for (const [, block] of contract.matchAll(/\/\*\*([\s\S]*?)\*\//g)) {
    const named = block.match(/@typedef \{object\} (\w+)/);
    if (named) declared[named[1]] = [...block.matchAll(/@property \{.*\} (\w+)/g)].map((match) => match[1]);
    const inline = block.match(/@typedef \{\{ (.*) \}\} (\w+)/);
    if (inline) declared[inline[2]] = inlineFields(inline[1]);
  }
  return declared;
}

const declared = declaredFields();
const options = { language: 'EN', format: ',2N.10', trials: false, exactDigits: false, rootPlaces: 10, layout: 'box' };

function valuesMade() {
  const calculations = new zelmora.Calculations();
  calculations.setOptions(options);
  calculations.calculate('39601');
  calculations.setDisplayedNumber('1');
  const practice = new zelmora.Practice('39601', options);
  const fields = zelmora.formatFieldsOf(',2N.10');
  const reveal = zelmora.reveal('39601', options);
  const sheet = zelmora.exerciseSheet({ seed: '4242', count: 1 }, options);
  const entry = sheet.entries[0];
  const values = {
    CalculationState: calculations.state(),
    TextRange: calculations.goTo(),
    HtmlFiles: calculations.exportHtml('page.html'),
    FormatFields: fields,
    FormatDecision: zelmora.formatCodeOf(fields, 'EN'),
    Reveal: reveal,
    Stage: reveal.stages[0],
    PracticeState: practice.state(),
    Feedback: practice.answer('7'),
    Sheet: sheet,
    SheetEntry: entry,
    KeyPiece: entry.keyPieces[0],
    GridDrawing: entry.frame,
    GridCell: entry.frame.cells[0],
    GridSegment: entry.frame.segments[0],
    FirstVisit: zelmora.firstVisitProposal(['en-IN'], 'EN'),
  };
  calculations.delete();
  practice.delete();
  return values;
}

for (const [name, value] of Object.entries(valuesMade())) {
  test(`${name} has the fields the contract declares`, () => {
    assert.ok(declared[name], `the contract declares ${name}`);
    assert.deepEqual(Object.keys(value).sort(), [...declared[name]].sort());
  });
}

test('the contract declares the options every call puts into force', () => {
  assert.deepEqual(Object.keys(options).sort(), [...declared.EngineOptions].sort());
});
