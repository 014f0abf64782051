// @ts-check
// The root places a user chooses: for exact digits any of 0..1000, for an exercise sheet the
// number format's own (left empty) or 0 (the integer root and its remainder) to 100.

export const MaxRootPlaces = 1000;

/**
 * Places outside 0..1000 become the nearest of them, as the engine would take them; a text
 * that is no number reads as 0.
 * @param {string} typed
 */
export function chosenRootPlaces(typed) {
  const places = Math.trunc(Number(typed));
  return Number.isFinite(places) ? Math.min(MaxRootPlaces, Math.max(0, places)) : 0;
}

export const MaxSheetRootPlaces = 100;

/**
 * The sheet's root places as the engine takes them: -1 for the number format's own (an empty
 * box or no number), else the nearest of 0..100.
 * @param {string} typed
 */
export function sheetRootPlaces(typed) {
  const places = Math.trunc(Number(typed));
  if (typed.trim() === '' || !Number.isFinite(places)) return -1;
  return Math.min(MaxSheetRootPlaces, Math.max(0, places));
}
