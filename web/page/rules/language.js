// @ts-check
// The page's language: the one chosen last, else the browser's first that the program speaks.

export const Languages = ['EN', 'ES', 'PT'];

/**
 * @param {string | null} kept the language stored by the last choice
 * @param {readonly string[]} tags the browser's languages, most wanted first ("pt-BR")
 * @returns {string}
 */
export function pickLanguage(kept, tags) {
  if (kept) return kept;
  for (const tag of tags) {
    const code = tag.slice(0, 2).toUpperCase();
    if (Languages.includes(code)) return code;
  }
  return 'EN';
}
