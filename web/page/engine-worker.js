// @ts-check
// The engine's own thread: the WebAssembly module and the page's calculation document live
// here, so that a huge worksheet never freezes the page. Messages are EngineRequest; every
// answer is {id, result} or {id, error}. The table below is checked against EngineCalls.
importScripts('zelmora.js');

/** @typedef {import('./engine-contract.js').EngineCalls} EngineCalls */
/** @typedef {import('./engine-contract.js').EngineRequest} EngineRequest */

const createModule = /** @type {import('./engine-contract.js').CreateZelmora} */ (Reflect.get(self, 'createZelmora'));

/** @type {import('./engine-contract.js').ZelmoraModule} */
let zelmora;
/** @type {import('./engine-contract.js').Calculations} */
let calculations;
/** @type {import('./engine-contract.js').Practice | undefined} */
let practice;

/** @returns {import('./engine-contract.js').Practice} */
function practiceStarted() {
  if (!practice) throw new Error('no practice');
  return practice;
}

/** @type {EngineCalls} */
const calls = {
  texts: (language) => zelmora.pageTexts(language),
  formatFields: (code) => zelmora.formatFieldsOf(code),
  formatCode: (fields, language) => zelmora.formatCodeOf(fields, language),
  setOptions: (options) => calculations.setOptions(options),
  state: () => calculations.state(),
  calculate: (typed) => {
    calculations.calculate(typed);
    return calculations.state();
  },
  redraw: (typed) => {
    calculations.redraw(typed);
    return calculations.state();
  },
  firstVisitProposal: (tags, language) => zelmora.firstVisitProposal(tags, language),
  select: (index) => {
    calculations.select(index);
    return calculations.state();
  },
  setDisplayedNumber: (typed) => {
    calculations.setDisplayedNumber(typed);
    return calculations.state();
  },
  goTo: () => ({ range: calculations.goTo(), state: calculations.state() }),
  addNew: () => {
    calculations.addNew();
    return calculations.state();
  },
  briefExplanation: () => {
    calculations.briefExplanation();
    return calculations.state();
  },
  open: (name, bytes) => ({ message: calculations.open(name, bytes), state: calculations.state() }),
  openRefusal: (name, size) => calculations.openRefusal(name, size),
  save: (name) => calculations.save(name),
  exportHtml: (name) => calculations.exportHtml(name),
  exportRtf: () => calculations.exportRtf(),
  reveal: (typed, options) => zelmora.reveal(typed, options),
  practiceStart: (typed, options) => {
    if (practice) practice.delete();
    practice = new zelmora.Practice(typed, options);
    return practice.state();
  },
  practiceAnswer: (typed) => ({ feedback: practiceStarted().answer(typed), state: practiceStarted().state() }),
  practiceRadicand: (seed, options) => zelmora.practiceRadicand(seed, options),
  exerciseSheet: (choices, options) => zelmora.exerciseSheet(choices, options),
};

// A long exact worksheet says how far it is; the page shows the percentage.
Object.assign(self, { zelmoraProgress: (/** @type {number} */ percent) => self.postMessage({ progress: percent }) });

const ready = createModule().then((module) => {
  zelmora = module;
  calculations = new zelmora.Calculations();
});

self.onmessage = async (/** @type {MessageEvent<EngineRequest>} */ event) => {
  const { id, call, args } = event.data;
  try {
    await ready;
    const answer = /** @type {(...given: unknown[]) => unknown} */ (calls[call]);
    self.postMessage({ id, result: answer(...args) });
  } catch (error) {
    self.postMessage({ id, error: String(error instanceof Error ? error.message : error) });
  }
};
