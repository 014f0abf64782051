// @ts-check
// The choices kept on the device between visits, read from the page's storage with the
// defaults of a first visit.
import { pickLanguage } from './language.js';

export const Layouts = ['zelmora', 'box', 'division'];

/**
 * @typedef {object} Settings
 * @property {string} language
 * @property {string} format
 * @property {boolean} trials
 * @property {boolean} exactDigits
 * @property {number} rootPlaces
 * @property {string} layout
 */

/** @typedef {{ getItem(key: string): string | null, setItem(key: string, value: string): void }} Storage */

/**
 * A layout name kept by another version that is none of today's reads as Zelmora's.
 * @param {string | null} kept
 */
export function layoutChoice(kept) {
  return kept && Layouts.includes(kept) ? kept : 'zelmora';
}

/**
 * @param {Storage} storage
 * @param {readonly string[]} languageTags the browser's languages
 * @returns {Settings}
 */
export function readSettings(storage, languageTags) {
  return {
    language: pickLanguage(storage.getItem('language'), languageTags),
    format: storage.getItem('format') ?? ',2N.10',
    trials: storage.getItem('trials') === '1',
    exactDigits: storage.getItem('exactDigits') === '1',
    rootPlaces: Number(storage.getItem('rootPlaces') ?? 10),
    layout: layoutChoice(storage.getItem('layout')),
  };
}

/**
 * A setting as the storage keeps it: flags as "1" or "0", numbers as their digits.
 * @param {string | number | boolean} value
 */
export function storedText(value) {
  if (typeof value === 'boolean') return value ? '1' : '0';
  return String(value);
}
