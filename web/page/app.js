// The page: forwards every control's event to the engine worker and shows what comes back,
// as the desktop window forwards its events to the calculation document.
import { CancelledError, EngineClient } from './engine-client.js';

const $ = (id) => document.getElementById(id);
const DocumentName = 'Zelmora.zlr_sqr';

const settings = {
  language: pickLanguage(),
  format: localStorage.getItem('format') ?? ',2N.10',
  trials: localStorage.getItem('trials') === '1',
  exactDigits: localStorage.getItem('exactDigits') === '1',
  rootPlaces: Number(localStorage.getItem('rootPlaces') ?? 10),
  layout: localStorage.getItem('layout') ?? 'zelmora',
};
let texts = {};
let keptDocument = null; // the document's bytes before a call that may be cancelled
let startedAt = 0;

const engine = new EngineClient((busy) => {
  $('working').hidden = !busy;
  if (!busy) {
    $('progress').removeAttribute('value');
    $('percent').textContent = '';
    $('progress-label').textContent = texts.working ?? '';
  }
  startedAt = busy ? (startedAt || performance.now()) : 0;
}, (percent) => {
  $('progress').value = percent;
  $('progress-label').textContent = texts.ProgressLabel;
  $('percent').textContent = `${percent} %`;
});
setInterval(() => {
  if (startedAt) $('elapsed').textContent = `${((performance.now() - startedAt) / 1000).toFixed(0)} s`;
}, 500);

function pickLanguage() {
  const kept = localStorage.getItem('language');
  if (kept) return kept;
  for (const tag of navigator.languages ?? [navigator.language]) {
    const code = tag.slice(0, 2).toUpperCase();
    if (code === 'ES' || code === 'PT' || code === 'EN') return code;
  }
  return 'EN';
}

const options = () => ({
  language: settings.language, format: settings.format, trials: settings.trials,
  exactDigits: settings.exactDigits, rootPlaces: settings.rootPlaces, layout: settings.layout,
});

function showMessage(text) {
  $('message').textContent = text;
}

async function guarded(work) {
  try {
    showMessage('');
    return await work();
  } catch (error) {
    if (error instanceof CancelledError) {
      showMessage(texts.cancelled);
      await engine.call('setOptions', options());
      if (keptDocument) showState((await engine.call('open', DocumentName, keptDocument)).state);
    } else {
      showMessage(String(error.message ?? error));
    }
    return undefined;
  }
}

// --- Texts ---
async function applyLanguage() {
  texts = await engine.call('texts', settings.language);
  document.documentElement.lang = settings.language.toLowerCase();
  $('language').value = settings.language;
  for (const element of document.querySelectorAll('[data-text]')) {
    const text = texts[element.dataset.text];
    if (text !== undefined) element.textContent = text;
  }
  $('tab-calculation').textContent = texts.calculator;
  $('tab-steps').textContent = texts.CaptionStepByStep;
  $('tab-practice').textContent = texts.CaptionPractice;
  $('tab-sheet').textContent = texts.MI_FolhaExercicios;
  $('tab-help').textContent = texts.help;
  fillRootPlaces();
  fillHelpTopics();
  showLayoutUse();
  await engine.call('setOptions', options());
  showState(await engine.call('state'));
  await showFormat(settings.format);
}

// --- The calculation document ---
function showState(state) {
  $('result').textContent = state.resultText;
  $('caption').textContent = state.caption;
  $('radicand').value = state.inputText;
  $('calculation-number').value = state.displayedNumber;
  const list = $('calculation-list');
  list.replaceChildren(...state.calculations.map((item) => Object.assign(document.createElement('option'), { value: item })));
}

function selectInResult(range) {
  if (!range) return;
  const node = $('result').firstChild;
  if (!node) return;
  const selection = window.getSelection();
  const chosen = document.createRange();
  chosen.setStart(node, range.start);
  chosen.setEnd(node, range.end);
  selection.removeAllRanges();
  selection.addRange(chosen);
  $('result').focus();
}

async function calculate() {
  await guarded(async () => {
    keptDocument = await engine.call('save', DocumentName);
    showState(await engine.call('calculate', $('radicand').value));
  });
}

// As in the window, a new radicand replaces the one shown.
$('radicand').addEventListener('focus', () => $('radicand').select());
$('calculate-form').addEventListener('submit', (event) => {
  event.preventDefault();
  calculate();
});
$('go-to').addEventListener('click', () => guarded(async () => {
  await engine.call('setDisplayedNumber', $('calculation-number').value);
  const { range, state } = await engine.call('goTo');
  showState(state);
  selectInResult(range);
}));
$('calculation-number').addEventListener('keydown', (event) => {
  if (event.key === 'Enter') $('go-to').click();
});
$('add-new').addEventListener('click', () => guarded(async () => {
  showState(await engine.call('addNew'));
  $('radicand').focus();
}));
$('explanation').addEventListener('click', () => guarded(async () => showState(await engine.call('briefExplanation'))));
$('trials').addEventListener('change', async () => {
  settings.trials = $('trials').checked;
  localStorage.setItem('trials', settings.trials ? '1' : '0');
  await engine.call('setOptions', options());
});
// Exact digits and the layout, as the window's Calculation menu: calculations from now on.
const layoutUses = { zelmora: 'LayoutZelmoraUse', box: 'LayoutBoxUse', division: 'LayoutDivisionUse' };
function showLayoutUse() {
  for (const option of $('layout').options) option.title = texts[layoutUses[option.value]] ?? '';
  $('layout').title = texts[layoutUses[$('layout').value]] ?? '';
  $('root-places').title = texts.RootPlacesLabel ?? '';
}

// Places outside 0..1000 become the nearest of them, as the engine would take them.
function chosenRootPlaces() {
  const typed = Math.trunc(Number($('root-places').value));
  const places = Number.isFinite(typed) ? Math.min(1000, Math.max(0, typed)) : 0;
  $('root-places').value = String(places);
  return places;
}

async function chooseWorksheetOptions() {
  settings.exactDigits = $('exact-digits').checked;
  settings.rootPlaces = chosenRootPlaces();
  settings.layout = $('layout').value;
  $('root-places').disabled = !settings.exactDigits;
  localStorage.setItem('exactDigits', settings.exactDigits ? '1' : '0');
  localStorage.setItem('rootPlaces', String(settings.rootPlaces));
  localStorage.setItem('layout', settings.layout);
  showLayoutUse();
  await engine.call('setOptions', options());
}
for (const id of ['exact-digits', 'root-places', 'layout']) $(id).addEventListener('change', chooseWorksheetOptions);

$('cancel').addEventListener('click', () => engine.cancel());
$('language').addEventListener('change', async () => {
  settings.language = $('language').value;
  localStorage.setItem('language', settings.language);
  await applyLanguage();
});

// --- Files: everything stays on the device ---
function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = Object.assign(document.createElement('a'), { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

$('open-document').addEventListener('click', () => $('document-file').click());
$('document-file').addEventListener('change', () => guarded(async () => {
  const file = $('document-file').files[0];
  $('document-file').value = '';
  if (!file) return;
  // A file past the documents' cap is refused before the page reads any of it.
  const refusal = await engine.call('openRefusal', file.name, file.size);
  if (refusal) {
    showMessage(refusal);
    return;
  }
  keptDocument = await engine.call('save', DocumentName);
  const { message, state } = await engine.call('open', file.name, new Uint8Array(await file.arrayBuffer()));
  showState(state);
  showMessage(message);
}));
$('save-document').addEventListener('click', () => guarded(async () => {
  download(await engine.call('save', DocumentName), DocumentName, 'application/x-zelmora-sqrt');
}));
$('export-html').addEventListener('click', () => guarded(async () => {
  const files = await engine.call('exportHtml', 'Zelmora.html');
  download(files.page, 'Zelmora.html', 'text/html');
  download(files.logo, files.logoName, 'image/bmp');
}));
$('export-rtf').addEventListener('click', () => guarded(async () => {
  download(await engine.call('exportRtf'), 'Zelmora.rtf', 'application/rtf');
}));

// --- Number format: the code, or the desktop dialog's fields ---
function chosenFields() {
  return {
    decimalSymbol: $('decimal-symbol').value,
    decimalPlaces: Number($('decimal-places').value),
    hideEmptyDecimals: $('hide-empty').checked,
    groupingSymbol: $('grouping-symbol').value,
    groupingPattern: Number($('grouping-pattern').value),
    leadingZero: Number($('leading-zero').value),
  };
}

function fillChoices(select, items, chosen) {
  select.replaceChildren(...items.map((item, index) => Object.assign(document.createElement('option'), { value: index, textContent: item })));
  select.value = String(chosen);
}

async function showFormat(code) {
  const fields = await engine.call('formatFields', code);
  $('decimal-symbol').value = fields.decimalSymbol;
  $('decimal-places').value = fields.decimalPlaces;
  $('hide-empty').checked = fields.hideEmptyDecimals;
  $('grouping-symbol').value = fields.groupingSymbol;
  await chooseFormat(fields);
}

async function chooseFormat(fields) {
  const decided = await engine.call('formatCode', fields, settings.language);
  fillChoices($('grouping-pattern'), decided.groupingItems, fields.groupingPattern);
  fillChoices($('leading-zero'), decided.leadingZeroItems, fields.leadingZero);
  $('format-refusal').textContent = decided.refusal ?? '';
  if (decided.code === undefined) return;
  settings.format = decided.code;
  localStorage.setItem('format', settings.format);
  $('format-code').value = decided.code;
  $('format-shown').textContent = decided.code;
  $('format-example').textContent = decided.example;
  await engine.call('setOptions', options());
}

for (const id of ['decimal-symbol', 'decimal-places', 'hide-empty', 'grouping-symbol', 'grouping-pattern', 'leading-zero']) {
  $(id).addEventListener('change', () => chooseFormat(chosenFields()));
}
$('format-code').addEventListener('change', () => showFormat($('format-code').value));

// --- Step by step and presenter mode ---
let stages = [];
let stage = 0;

function showStage() {
  if (!stages.length) return;
  const shown = stages[stage];
  $('stage-caption').textContent = shown.caption;
  $('stage-rule').textContent = shown.rule;
  $('stage-worksheet').textContent = shown.worksheet;
}

function moveStage(to) {
  stage = Math.max(0, Math.min(stages.length - 1, to));
  showStage();
}

$('steps-form').addEventListener('submit', (event) => {
  event.preventDefault();
  guarded(async () => {
    stages = (await engine.call('reveal', $('steps-radicand').value, options())).stages;
    moveStage(0);
    $('stage-next').focus();
  });
});
$('stage-first').addEventListener('click', () => moveStage(0));
$('stage-back').addEventListener('click', () => moveStage(stage - 1));
$('stage-next').addEventListener('click', () => moveStage(stage + 1));
$('stage-all').addEventListener('click', () => moveStage(stages.length - 1));
$('stage-theme').addEventListener('click', () => $('stage-box').classList.toggle('dark'));
// Presenter mode is the stage full screen. As in the window, F11 enters and leaves it and
// Escape leaves it; the browser may take Escape first, the Close button is always there.
function setPresenting(on) {
  if (on && !document.fullscreenElement) $('stage-box').requestFullscreen?.().catch(() => {});
  if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
}
$('presenter').addEventListener('click', () => setPresenting(true));
$('presenter-close').addEventListener('click', () => setPresenting(false));
document.addEventListener('fullscreenchange', () => $('stage-box').classList.toggle('presenting', !!document.fullscreenElement));
document.addEventListener('keydown', (event) => {
  if ($('view-steps').hidden || event.target.tagName === 'INPUT') return;
  const keys = { F8: () => moveStage(event.shiftKey ? stage - 1 : stage + 1), Home: () => moveStage(0), End: () => moveStage(stages.length - 1), t: () => $('stage-theme').click(), T: () => $('stage-theme').click(), F11: () => setPresenting(!document.fullscreenElement) };
  if (document.fullscreenElement) keys.Escape = () => setPresenting(false);
  if (keys[event.key]) {
    event.preventDefault();
    keys[event.key]();
  }
});

// --- Practice ---
function showPractice(state) {
  $('practice-title').textContent = state.refusal || state.title;
  $('practice-question').textContent = state.question ?? '';
  $('practice-score').textContent = state.score ?? '';
  $('practice-answer-form').hidden = !state.question;
  $('practice-worksheet').hidden = !state.finished;
  $('practice-worksheet').textContent = state.finished ? state.worksheet : '';
}

async function startPractice(typed) {
  await guarded(async () => {
    $('practice-feedback').textContent = '';
    showPractice(await engine.call('practiceStart', typed, options()));
    $('practice-answer').focus();
  });
}

$('practice-start').addEventListener('submit', (event) => {
  event.preventDefault();
  startPractice($('practice-radicand').value);
});
$('practice-new').addEventListener('click', async () => {
  const seed = crypto.getRandomValues(new Uint32Array(1))[0];
  $('practice-radicand').value = await engine.call('practiceRadicand', seed, options());
  startPractice($('practice-radicand').value);
});
$('practice-answer-form').addEventListener('submit', (event) => {
  event.preventDefault();
  guarded(async () => {
    const { feedback, state } = await engine.call('practiceAnswer', $('practice-answer').value);
    $('practice-feedback').textContent = feedback.message;
    $('practice-feedback').dataset.verdict = feedback.verdict;
    $('practice-answer').value = '';
    showPractice(state);
  });
});

// --- Exercise sheets: print-ready pages, the browser's "Save as PDF" gives the files ---
function fillRootPlaces() {
  const select = $('sheet-root-places');
  const chosen = select.value || '0';
  select.replaceChildren(Object.assign(document.createElement('option'), { value: '0', textContent: texts.CasasRaizDoFormato }),
    ...[1, 2, 3, 4, 5, 6, 7].map((n) => Object.assign(document.createElement('option'), { value: String(n), textContent: String(n) })));
  select.value = chosen;
}

// A school grid on squared paper of 5 mm cells, in cell units: one character per cell, the
// radical sign, bar, box and rules on the cell edges, as the desktop program prints it. The
// paper runs one cell beyond the grid on every side.
const svgNamespace = 'http://www.w3.org/2000/svg';
function gridOnPaper(drawing) {
  const across = drawing.columns + 2;
  const down = drawing.rows + 2;
  const svg = document.createElementNS(svgNamespace, 'svg');
  svg.setAttribute('viewBox', `-1 -1 ${across} ${down}`);
  svg.setAttribute('width', `${across * 5}mm`);
  svg.setAttribute('height', `${down * 5}mm`);
  svg.setAttribute('class', 'squared-paper');
  const add = (tag, attributes, text) => {
    const element = svg.appendChild(document.createElementNS(svgNamespace, tag));
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
    if (text !== undefined) element.textContent = text;
    return element;
  };
  for (let x = -1; x <= across - 1; ++x) add('line', { x1: x, y1: -1, x2: x, y2: down - 1, class: 'paper' });
  for (let y = -1; y <= down - 1; ++y) add('line', { x1: -1, y1: y, x2: across - 1, y2: y, class: 'paper' });
  for (const cell of drawing.cells) add('text', { x: cell.column + 0.5, y: cell.row + 0.78, class: 'cell' }, cell.c);
  for (const segment of drawing.segments) {
    add('line', { x1: segment.x1, y1: segment.y1, x2: segment.x2, y2: segment.y2, class: `stroke ${segment.stroke}` });
  }
  return svg;
}

// The key's text with its school grids drawn, or its worksheet as text.
function keyWorking(entry) {
  const pieces = entry.keyPieces ?? [{ text: entry.worksheet }];
  const working = document.createElement('div');
  for (const piece of pieces) {
    working.appendChild(piece.grid ? gridOnPaper(piece.grid)
      : Object.assign(document.createElement('pre'), { textContent: piece.text, className: 'worksheet' }));
  }
  return working;
}

// The pupil's room to work: squared paper round the framed radicand in a school layout, ruled
// lines otherwise.
function pupilWorking(entry) {
  if (entry.frame) return gridOnPaper(entry.frame);
  return Object.assign(document.createElement('div'), { className: 'working-space' });
}

function sheetPage(sheet, key) {
  const page = document.createElement('article');
  page.className = key ? 'sheet-page key' : 'sheet-page';
  const add = (tag, text, className) => page.appendChild(Object.assign(document.createElement(tag), { textContent: text, className: className ?? '' }));
  add('h2', key ? texts.KeyHeading : texts.SheetHeading);
  if (sheet.title) add('p', sheet.title, 'sheet-title');
  if (!key) {
    add('p', `${texts.NameLine} ${'_'.repeat(40)}`);
    add('p', texts.Instruction);
  }
  add('p', `${texts.RootPlacesLine} ${sheet.rootPlaces}`);
  for (const entry of sheet.entries) {
    const item = document.createElement('section');
    item.className = 'exercise';
    item.appendChild(Object.assign(document.createElement('h3'), { textContent: `${entry.number}. ${entry.radicand}` }));
    if (entry.frame) item.classList.add('on-squared-paper');
    item.appendChild(key ? keyWorking(entry) : pupilWorking(entry));
    page.appendChild(item);
  }
  add('p', `${texts.SeedLine} ${sheet.seed}`, 'seed');
  return page;
}

$('sheet-form').addEventListener('submit', (event) => {
  event.preventDefault();
  guarded(async () => {
    if (!$('sheet-seed').value) $('sheet-seed').value = String(crypto.getRandomValues(new Uint32Array(1))[0]);
    const sheet = await engine.call('exerciseSheet', {
      count: Number($('sheet-count').value), minPairs: Number($('sheet-min-pairs').value),
      maxPairs: Number($('sheet-max-pairs').value), radicandPlaces: Number($('sheet-radicand-places').value),
      perfect: Number($('sheet-perfect').value), rootPlaces: Number($('sheet-root-places').value),
      title: $('sheet-title').value, seed: $('sheet-seed').value,
    }, options());
    $('sheet-seed').value = sheet.seed;
    $('sheet-pages').replaceChildren(sheetPage(sheet, false), sheetPage(sheet, true));
  });
});
// The paper's @page rules come with its own style sheet, switched when the paper is chosen:
// printing waits until the sheet is in force, or the first print would be on the old paper.
const paperSheet = document.head.appendChild(Object.assign(document.createElement('link'), { rel: 'stylesheet', id: 'paper-sheet' }));
let paperLoaded = Promise.resolve();
function choosePaper(paper) {
  $('sheet-paper').value = paper === 'Letter' ? 'Letter' : 'A4';
  document.body.dataset.paper = $('sheet-paper').value;
  localStorage.setItem('paper', $('sheet-paper').value);
  const href = `paper-${$('sheet-paper').value}.css`;
  if (paperSheet.getAttribute('href') === href) return;
  paperLoaded = new Promise((resolve) => {
    paperSheet.addEventListener('load', resolve, { once: true });
    paperSheet.addEventListener('error', resolve, { once: true });
  });
  paperSheet.href = href;
}
async function printPart(key) {
  document.body.dataset.print = key ? 'key' : 'sheet';
  await paperLoaded;
  window.print();
}
$('sheet-paper').addEventListener('change', () => choosePaper($('sheet-paper').value));
$('print-sheet').addEventListener('click', () => printPart(false));
$('print-key').addEventListener('click', () => printPart(true));
choosePaper(localStorage.getItem('paper') ?? 'A4');

// --- Help: the topics about the method ---
function fillHelpTopics() {
  const topics = ['LongHand', 'Worksheet', 'NumberFormat', 'ExactDigits', 'Layouts'];
  $('help-topics').replaceChildren(...topics.map((topic) => {
    const item = document.createElement('li');
    item.appendChild(Object.assign(document.createElement('a'), { href: `help/${topic}${settings.language}.Html`, textContent: texts[`help${topic}`] }));
    return item;
  }));
}

// --- Views ---
for (const button of document.querySelectorAll('#views button')) {
  button.addEventListener('click', () => {
    for (const view of document.querySelectorAll('.view')) view.hidden = view.id !== `view-${button.dataset.view}`;
    for (const other of document.querySelectorAll('#views button')) other.setAttribute('aria-pressed', String(other === button));
  });
}

// --- Offline ---
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready).then(() => {
    $('offline-state').textContent = texts.offlineReady ?? '';
  });
}

$('trials').checked = settings.trials;
$('exact-digits').checked = settings.exactDigits;
$('root-places').value = String(settings.rootPlaces);
$('root-places').disabled = !settings.exactDigits;
$('layout').value = ['zelmora', 'box', 'division'].includes(settings.layout) ? settings.layout : 'zelmora';
settings.layout = $('layout').value;
await applyLanguage();
$('radicand').focus();
document.body.dataset.ready = 'true';
