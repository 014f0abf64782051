// @ts-check
// A school grid on squared paper of 5 mm cells, in cell units: one character per cell, the
// radical sign, bar, box and rules on the cell edges, as the desktop program prints it. The
// paper runs one cell beyond the grid on every side.

/** @typedef {import('../engine-contract.js').GridDrawing} GridDrawing */
/** @typedef {{ tag: 'line' | 'text', attributes: Record<string, string | number>, text?: string }} PaperMark */

export const CellMillimetres = 5;

/**
 * The paper's size and every mark on it, as SVG elements would take them.
 * @param {GridDrawing} drawing
 * @returns {{ viewBox: string, width: string, height: string, marks: PaperMark[] }}
 */
export function paperOf(drawing) {
  const across = drawing.columns + 2;
  const down = drawing.rows + 2;
  /** @type {PaperMark[]} */
  const marks = [];
  for (let x = -1; x <= across - 1; ++x) {
    marks.push({ tag: 'line', attributes: { x1: x, y1: -1, x2: x, y2: down - 1, class: 'paper' } });
  }
  for (let y = -1; y <= down - 1; ++y) {
    marks.push({ tag: 'line', attributes: { x1: -1, y1: y, x2: across - 1, y2: y, class: 'paper' } });
  }
  for (const cell of drawing.cells) {
    marks.push({ tag: 'text', attributes: { x: cell.column + 0.5, y: cell.row + 0.78, class: 'cell' }, text: cell.c });
  }
  for (const segment of drawing.segments) {
    const { x1, y1, x2, y2 } = segment;
    marks.push({ tag: 'line', attributes: { x1, y1, x2, y2, class: `stroke ${segment.stroke}` } });
  }
  return {
    viewBox: `-1 -1 ${across} ${down}`,
    width: `${across * CellMillimetres}mm`,
    height: `${down * CellMillimetres}mm`,
    marks,
  };
}
