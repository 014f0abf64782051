// @ts-check
// What an exercise sheet's pages say, apart from drawing them: the lines of the pupil's sheet
// and of the key, each exercise's heading and working, and the choices read from the form.
import { sheetRootPlaces } from './rootPlaces.js';

/** @typedef {import('../engine-contract.js').Sheet} Sheet */
/** @typedef {import('../engine-contract.js').SheetEntry} SheetEntry */
/** @typedef {import('../engine-contract.js').KeyPiece} KeyPiece */
/** @typedef {import('../engine-contract.js').SheetChoices} SheetChoices */
/** @typedef {import('../engine-contract.js').PageTexts} PageTexts */

/**
 * The lines above the exercises; the pupil's sheet asks for a name and says what to do.
 * @param {Sheet} sheet
 * @param {boolean} key
 * @param {PageTexts} texts
 * @returns {{ tag: string, text: string, className?: string }[]}
 */
export function sheetHeading(sheet, key, texts) {
  /** @type {{ tag: string, text: string, className?: string }[]} */
  const lines = [{ tag: 'h2', text: key ? texts.KeyHeading : texts.SheetHeading }];
  if (sheet.title) lines.push({ tag: 'p', text: sheet.title, className: 'sheet-title' });
  if (!key)
    lines.push({ tag: 'p', text: `${texts.NameLine} ${'_'.repeat(40)}` }, { tag: 'p', text: texts.Instruction });
  lines.push({ tag: 'p', text: `${texts.RootPlacesLine} ${sheet.rootPlaces}` });
  return lines;
}

/**
 * @param {Sheet} sheet
 * @param {PageTexts} texts
 */
export function seedLine(sheet, texts) {
  return `${texts.SeedLine} ${sheet.seed}`;
}

/**
 * The key writes the radicand in its digit pairs; the pupil's sheet only when the teacher asks.
 * @param {SheetEntry} entry
 * @param {boolean} pairs
 */
export function entryHeading(entry, pairs = true) {
  return `${entry.number}. ${pairs ? entry.radicand : entry.plainRadicand}`;
}

/**
 * The key's working: its text with the school grids drawn, or its worksheet as text.
 * @param {SheetEntry} entry
 * @returns {KeyPiece[]}
 */
export function keyPiecesOf(entry) {
  return entry.keyPieces ?? [{ text: entry.worksheet, grid: undefined }];
}

/**
 * The form's fields as the engine takes them; numbers that are no number are left to the
 * engine, which reads them as its defaults.
 * @param {Record<Exclude<keyof SheetChoices, 'showPairs'>, string> & { showPairs: boolean }} fields
 * @returns {SheetChoices}
 */
export function sheetChoicesOf(fields) {
  return {
    count: Number(fields.count),
    minPairs: Number(fields.minPairs),
    maxPairs: Number(fields.maxPairs),
    radicandPlaces: Number(fields.radicandPlaces),
    perfect: Number(fields.perfect),
    rootPlaces: sheetRootPlaces(fields.rootPlaces),
    title: fields.title,
    seed: fields.seed,
    showPairs: fields.showPairs,
  };
}

/**
 * A seed for a sheet the teacher gave none: 32 random bits, as digits.
 * @param {{ getRandomValues(array: Uint32Array): Uint32Array }} random
 */
export function freshSeed(random) {
  return String(random.getRandomValues(new Uint32Array(1))[0]);
}
