// The engine's own thread: the WebAssembly module and the page's calculation document live
// here, so that a huge worksheet never freezes the page. Messages are {id, call, args}; every
// answer is {id, result} or {id, error}.
importScripts('zelmora.js');

let zelmora;
let calculations;
let practice;

const calls = {
  texts: (language) => zelmora.pageTexts(language),
  formatFields: (code) => zelmora.formatFieldsOf(code),
  formatCode: (fields, language) => zelmora.formatCodeOf(fields, language),
  setOptions: (options) => calculations.setOptions(options),
  state: () => calculations.state(),
  calculate: (typed) => { calculations.calculate(typed); return calculations.state(); },
  select: (index) => { calculations.select(index); return calculations.state(); },
  setDisplayedNumber: (typed) => { calculations.setDisplayedNumber(typed); return calculations.state(); },
  goTo: () => ({ range: calculations.goTo(), state: calculations.state() }),
  addNew: () => { calculations.addNew(); return calculations.state(); },
  briefExplanation: () => { calculations.briefExplanation(); return calculations.state(); },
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
  practiceAnswer: (typed) => ({ feedback: practice.answer(typed), state: practice.state() }),
  practiceRadicand: (seed, options) => zelmora.practiceRadicand(seed, options),
  exerciseSheet: (choices, options) => zelmora.exerciseSheet(choices, options),
};

// A long exact worksheet says how far it is; the page shows the percentage.
self.zelmoraProgress = (percent) => self.postMessage({ progress: percent });

const ready = createZelmora().then((module) => {
  zelmora = module;
  calculations = new zelmora.Calculations();
});

self.onmessage = async (event) => {
  const { id, call, args } = event.data;
  try {
    await ready;
    self.postMessage({ id, result: calls[call](...args) });
  } catch (error) {
    self.postMessage({ id, error: String(error && error.message ? error.message : error) });
  }
};
