// Loads the built module under node. Node's fetch cannot read a file path, so the loader is
// handed the WebAssembly bytes itself.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

export const siteFolder = process.env.ZELMORA_SITE ?? path.resolve('build-web/site');
export const dataFolder = process.env.ZELMORA_TEST_DATA ?? path.resolve('tests/data');

export async function loadModule() {
  const require = createRequire(import.meta.url);
  const createZelmora = require(path.join(siteFolder, 'zelmora.js'));
  return createZelmora({ wasmBinary: readFileSync(path.join(siteFolder, 'zelmora.wasm')) });
}

export function golden(...parts) {
  return new Uint8Array(readFileSync(path.join(dataFolder, ...parts)));
}

// The golden worksheets both builds must write: file, language, format, typed radicand, trials.
export function goldenWorksheets() {
  return readFileSync(path.join(dataFolder, 'engine', 'worksheets.tsv'), 'latin1')
    .split('\n')
    .filter((line) => line.length > 0 && !line.startsWith('#'))
    .map((line) => {
      const [file, language, format, typed, trials] = line.split('\t');
      return { file, language, format, typed, trials: trials === '1' };
    });
}

// Windows-1252 as Unicode text: the WHATWG table for 0x80-0x9F (node's own decoder may lack it),
// Latin-1 elsewhere; the five unassigned bytes as U+FFFD, as the program shows them.
const high = '€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ';
export function cp1252Text(bytes) {
  let text = '';
  for (const byte of bytes) text += byte >= 0x80 && byte < 0xa0 ? high[byte - 0x80] : String.fromCharCode(byte);
  return text;
}
