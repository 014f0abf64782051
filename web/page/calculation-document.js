// @ts-check
// The calculation document as the views share it: the calculation view shows its state, the
// files view opens and saves it; before a call that may be cancelled its bytes are kept, and
// after a cancel the fresh worker reopens them.

/** @typedef {import('./engine-contract.js').CalculationState} CalculationState */
/** @typedef {import('./engine-client.js').EngineClient} EngineClient */

export const DocumentName = 'Zelmora.zlr_sqr';

/** @param {EngineClient} engine */
export function createCalculationDocument(engine) {
  /** @type {Uint8Array | null} */
  let kept = null;
  /** @type {(state: CalculationState) => void} */
  let shower = () => {};
  return {
    /** @param {(state: CalculationState) => void} show */
    shownBy(show) {
      shower = show;
    },
    /** @param {CalculationState} state */
    show(state) {
      shower(state);
    },
    async keep() {
      kept = await engine.call('save', DocumentName);
    },
    async restore() {
      if (kept) shower((await engine.call('open', DocumentName, kept)).state);
    },
  };
}

/** @typedef {ReturnType<typeof createCalculationDocument>} CalculationDocument */
