// The squared paper round a school grid: its size, its ruled lines and where each mark goes.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { paperOf } from '../../page/rules/squaredPaper.js';

const drawing = {
  rows: 2,
  columns: 3,
  cells: [
    { row: 0, column: 0, c: '3' },
    { row: 1, column: 2, c: '9' },
  ],
  segments: [{ x1: 0, y1: 1, x2: 3, y2: 1, stroke: 'bar' }],
};

test('the paper runs one cell beyond the grid on every side, 5 mm a cell', () => {
  const paper = paperOf(drawing);
  assert.equal(paper.viewBox, '-1 -1 5 4');
  assert.equal(paper.width, '25mm');
  assert.equal(paper.height, '20mm');
});

test('the ruled lines cover the paper edge to edge, one per cell edge', () => {
  const ruled = paperOf(drawing).marks.filter((mark) => mark.attributes.class === 'paper');
  const upright = ruled.filter((mark) => mark.attributes.x1 === mark.attributes.x2);
  const across = ruled.filter((mark) => mark.attributes.y1 === mark.attributes.y2);
  assert.deepEqual(
    upright.map((mark) => mark.attributes.x1),
    [-1, 0, 1, 2, 3, 4],
  );
  assert.deepEqual(
    across.map((mark) => mark.attributes.y1),
    [-1, 0, 1, 2, 3],
  );
  for (const mark of upright) assert.deepEqual([mark.attributes.y1, mark.attributes.y2], [-1, 3]);
  for (const mark of across) assert.deepEqual([mark.attributes.x1, mark.attributes.x2], [-1, 4]);
});

test('each character sits in its cell and each stroke keeps its ends and its kind', () => {
  const marks = paperOf(drawing).marks;
  assert.deepEqual(
    marks.filter((mark) => mark.tag === 'text'),
    [
      { tag: 'text', attributes: { x: 0.5, y: 0.78, class: 'cell' }, text: '3' },
      { tag: 'text', attributes: { x: 2.5, y: 1.78, class: 'cell' }, text: '9' },
    ],
  );
  assert.deepEqual(marks.at(-1), { tag: 'line', attributes: { x1: 0, y1: 1, x2: 3, y2: 1, class: 'stroke bar' } });
});
