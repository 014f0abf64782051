// @ts-check
// The root places a user chooses: for exact digits any of 0..1000, for an exercise sheet the
// number format's own or one to seven.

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

/**
 * The sheet's choices of root places, first "as the number format has them".
 * @param {string} formatText the wording of the format's own places
 * @returns {{ value: string, text: string }[]}
 */
export function sheetRootPlaceChoices(formatText) {
  return [
    { value: '0', text: formatText },
    ...[1, 2, 3, 4, 5, 6, 7].map((n) => ({ value: String(n), text: String(n) })),
  ];
}
