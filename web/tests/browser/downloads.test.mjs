// The page's downloads caught in a scratch folder: the HTML and RTF exports and the saved
// document, byte for byte what the desktop tool writes for the same calculations.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import path from 'node:path';

import { calculate, catchDownloads, desktopToolFiles, downloaded, startSite, withDesktopTool } from './siteSession.mjs';

let site;

before(async () => {
  site = await startSite();
});

after(async () => {
  await site?.stop();
});

// The calculations: typed on the page one after another, and given to the tool in that order.
const Radicands = ['39601', '2', '0,5'];

const Downloads = [
  {
    name: 'an HTML export, its logo beside it',
    button: '#export-html',
    files: ['Zelmora.html', 'Zelmora.bmp'],
    option: '--html',
  },
  { name: 'an RTF export', button: '#export-rtf', files: ['Zelmora.rtf'], option: '--rtf' },
  { name: 'a saved document', button: '#save-document', files: ['Zelmora.zlr_sqr'], option: '--save' },
];

for (const download of Downloads) {
  test(`${download.name} downloads the desktop tool's bytes`, withDesktopTool, async () => {
    // Spanish, so that accented texts and the symbols above 0x7F are among the bytes.
    const { page } = await site.openSite('es-ES');
    for (const [index, radicand] of Radicands.entries()) {
      if (index > 0) await page.click('#add-new');
      await calculate(page, radicand);
    }
    const folder = mkdtempSync(path.join(site.scratch, 'downloads-'));
    const session = await catchDownloads(page, folder);
    await page.click(download.button);
    const fromPage = await downloaded(folder, download.files);
    await session.detach();

    const expected = desktopToolFiles(
      mkdtempSync(path.join(site.scratch, 'desktop-')),
      ['--lang', 'ES', '--format', ',2N.10', ...Radicands, download.option, download.files[0]],
      download.files,
    );
    for (const file of download.files)
      assert.ok(fromPage[file].equals(expected[file]), `${file} differs from the desktop tool's`);
    await page.close();
  });
}
