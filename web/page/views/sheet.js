// @ts-check
// Exercise sheets: print-ready pages of the pupil's sheet and its key on the chosen paper;
// the browser's "Save as PDF" gives the files.
import { byId, inputById, selectById, textElement } from '../dom.js';
import { entryHeading, freshSeed, keyPiecesOf, seedLine, sheetChoicesOf, sheetHeading } from '../rules/sheetEntries.js';
import { paperOf } from '../rules/squaredPaper.js';

/** @typedef {import('../engine-contract.js').GridDrawing} GridDrawing */
/** @typedef {import('../engine-contract.js').Sheet} Sheet */
/** @typedef {import('../engine-contract.js').SheetEntry} SheetEntry */
/** @typedef {import('../engine-contract.js').PageTexts} PageTexts */

const SvgNamespace = 'http://www.w3.org/2000/svg';

/** @param {GridDrawing} drawing */
function gridOnPaper(drawing) {
  const paper = paperOf(drawing);
  const svg = document.createElementNS(SvgNamespace, 'svg');
  svg.setAttribute('viewBox', paper.viewBox);
  svg.setAttribute('width', paper.width);
  svg.setAttribute('height', paper.height);
  svg.setAttribute('class', 'squared-paper');
  for (const mark of paper.marks) {
    const element = svg.appendChild(document.createElementNS(SvgNamespace, mark.tag));
    for (const [name, value] of Object.entries(mark.attributes)) element.setAttribute(name, String(value));
    if (mark.text !== undefined) element.textContent = mark.text;
  }
  return svg;
}

/** @param {SheetEntry} entry */
function keyWorking(entry) {
  const working = document.createElement('div');
  for (const piece of keyPiecesOf(entry)) {
    working.appendChild(piece.grid ? gridOnPaper(piece.grid) : textElement('pre', piece.text, 'worksheet'));
  }
  return working;
}

// The pupil's room to work: squared paper round the framed radicand in a school layout, ruled
// lines otherwise.
/** @param {SheetEntry} entry */
function pupilWorking(entry) {
  if (entry.frame) return gridOnPaper(entry.frame);
  return Object.assign(document.createElement('div'), { className: 'working-space' });
}

/**
 * @param {Sheet} sheet
 * @param {boolean} key
 * @param {PageTexts} texts
 */
function sheetPage(sheet, key, texts) {
  const page = document.createElement('article');
  page.className = key ? 'sheet-page key' : 'sheet-page';
  for (const line of sheetHeading(sheet, key, texts))
    page.appendChild(textElement(line.tag, line.text, line.className));
  for (const entry of sheet.entries) {
    const item = document.createElement('section');
    item.className = 'exercise';
    item.appendChild(textElement('h3', entryHeading(entry, key || sheet.showPairs)));
    if (entry.frame) item.classList.add('on-squared-paper');
    item.appendChild(key ? keyWorking(entry) : pupilWorking(entry));
    page.appendChild(item);
  }
  page.appendChild(textElement('p', seedLine(sheet, texts), 'seed'));
  return page;
}

// The paper's @page rules come with its own style sheet, switched when the paper is chosen:
// printing waits until the sheet is in force, or the first print would be on the old paper.
function mountPaper() {
  const paperSheet = document.head.appendChild(
    Object.assign(document.createElement('link'), { rel: 'stylesheet', id: 'paper-sheet' }),
  );
  const paperChoice = selectById('sheet-paper');
  /** @type {Promise<unknown>} */
  let paperLoaded = Promise.resolve();
  const choosePaper = (/** @type {string | null} */ paper) => {
    paperChoice.value = paper === 'Letter' ? 'Letter' : 'A4';
    document.body.dataset.paper = paperChoice.value;
    localStorage.setItem('paper', paperChoice.value);
    const href = `paper-${paperChoice.value}.css`;
    if (paperSheet.getAttribute('href') === href) return;
    paperLoaded = new Promise((resolve) => {
      paperSheet.addEventListener('load', resolve, { once: true });
      paperSheet.addEventListener('error', resolve, { once: true });
    });
    paperSheet.href = href;
  };
  const printPart = async (/** @type {boolean} */ key) => {
    document.body.dataset.print = key ? 'key' : 'sheet';
    await paperLoaded;
    window.print();
  };
  paperChoice.addEventListener('change', () => choosePaper(paperChoice.value));
  byId('print-sheet').addEventListener('click', () => printPart(false));
  byId('print-key').addEventListener('click', () => printPart(true));
  choosePaper(localStorage.getItem('paper') ?? 'A4');
}

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const { engine, guarded } = context;
  const seed = inputById('sheet-seed');
  // The form's inputs and selects, by the name after "sheet-".
  /** @param {string} id */
  const field = (id) => /** @type {HTMLInputElement | HTMLSelectElement} */ (byId(`sheet-${id}`)).value;

  byId('sheet-form').addEventListener('submit', (event) => {
    event.preventDefault();
    guarded(async () => {
      if (!seed.value) seed.value = freshSeed(crypto);
      const choices = sheetChoicesOf({
        count: field('count'),
        minPairs: field('min-pairs'),
        maxPairs: field('max-pairs'),
        radicandPlaces: field('radicand-places'),
        perfect: field('perfect'),
        rootPlaces: field('root-places'),
        title: field('title'),
        seed: seed.value,
        showPairs: inputById('sheet-show-pairs').checked,
      });
      const sheet = await engine.call('exerciseSheet', choices, context.options());
      if (sheet.refusal) {
        byId('sheet-pages').replaceChildren();
        context.showMessage(sheet.refusal);
        return;
      }
      context.showMessage('');
      seed.value = sheet.seed;
      const texts = context.texts();
      byId('sheet-pages').replaceChildren(sheetPage(sheet, false, texts), sheetPage(sheet, true, texts));
    });
  });
  mountPaper();

  // Left empty, the sheet keeps the number format's places, as the placeholder says.
  context.onTexts((texts) => {
    inputById('sheet-root-places').placeholder = texts.CasasRaizDoFormato ?? '';
  });
}
