// Lays out the help topics about the method as pages of the site: the desktop program's own
// topic files, with their links made relative to site/help/, links to topics the browser
// edition has not left as plain text, and the inline style sheet moved to help.css so that the
// site's Content-Security-Policy holds.
// node copyHelp.mjs HELP_FOLDER SITE_HELP_FOLDER
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { HelpTopics } from '../page/help-topics.js';
import { Languages } from '../page/rules/language.js';

const Pictures = ['DigitPairs.png', 'TrialDigits.png', 'GroupingPatterns.png'];

function pageOf(source) {
  return source
    .replace(/<style[^>]*>[\s\S]*?<\/style>/i, '<link rel="stylesheet" href="help.css">')
    .replace(/src="help\/img\//g, 'src="img/')
    .replace(/<a href="help\/([A-Za-z]+)(EN|ES|PT)\.Html">([\s\S]*?)<\/a>/g, (whole, topic, language, text) =>
      HelpTopics.includes(topic) ? `<a href="${topic}${language}.Html">${text}</a>` : text,
    );
}

const [helpFolder, siteHelp] = process.argv.slice(2);
mkdirSync(path.join(siteHelp, 'img'), { recursive: true });
for (const topic of HelpTopics) {
  for (const language of Languages) {
    const name = `${topic}${language}.Html`;
    // latin1 keeps every cp1252 byte as it is.
    writeFileSync(path.join(siteHelp, name), pageOf(readFileSync(path.join(helpFolder, name), 'latin1')), 'latin1');
  }
}
for (const picture of Pictures)
  copyFileSync(path.join(helpFolder, 'img', picture), path.join(siteHelp, 'img', picture));
