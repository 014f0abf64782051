// @ts-check
// The help topics about the method that the site carries: the build lays out their pages
// (tools/copyHelp.mjs), the help view links them, and the service worker keeps what was laid out.

export const HelpTopics = ['LongHand', 'Worksheet', 'NumberFormat', 'ExactDigits', 'Layouts'];

/**
 * @param {string} language
 * @param {Record<string, string>} texts
 * @returns {{ href: string, text: string }[]}
 */
export function helpLinks(language, texts) {
  return HelpTopics.map((topic) => ({ href: `help/${topic}${language}.Html`, text: texts[`help${topic}`] }));
}
