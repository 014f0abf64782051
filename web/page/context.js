// @ts-check
// What every view is given: the engine client, the stored settings and the options they make,
// the texts in force, the shared calculation document and the error guard, whose cancel
// action puts the options and the document back into the fresh worker.
import { createCalculationDocument } from './calculation-document.js';
import { EngineClient } from './engine-client.js';
import { createGuard } from './guard.js';
import { byId } from './dom.js';
import { readSettings, storedText } from './rules/settings.js';

/** @typedef {import('./engine-contract.js').EngineOptions} EngineOptions */
/** @typedef {import('./engine-contract.js').PageTexts} PageTexts */
/** @typedef {import('./rules/settings.js').Settings} Settings */

export function createContext() {
  /** @type {((busy: boolean) => void)[]} */
  const busyListeners = [];
  /** @type {((percent: number) => void)[]} */
  const progressListeners = [];
  /** @type {((texts: PageTexts) => Promise<void> | void)[]} */
  const textListeners = [];
  const engine = new EngineClient(
    (busy) => busyListeners.forEach((listener) => listener(busy)),
    (percent) => progressListeners.forEach((listener) => listener(percent)),
  );
  const settings = readSettings(localStorage, navigator.languages ?? [navigator.language]);
  const calculationDocument = createCalculationDocument(engine);
  /** @type {PageTexts} */
  let texts = {};

  /** @returns {EngineOptions} */
  const options = () => ({ ...settings });
  /** @param {string} text */
  const showMessage = (text) => {
    byId('message').textContent = text;
  };
  const guarded = createGuard({
    showMessage,
    cancelledText: () => texts.cancelled,
    afterCancel: async () => {
      await engine.call('setOptions', options());
      await calculationDocument.restore();
    },
  });

  return {
    engine,
    settings,
    options,
    calculationDocument,
    guarded,
    showMessage,
    texts: () => texts,
    /**
     * A setting chosen: in force from now on and kept for the next visit.
     * @template {keyof Settings} Name
     * @param {Name} name
     * @param {Settings[Name]} value
     */
    choose(name, value) {
      settings[name] = value;
      localStorage.setItem(name, storedText(value));
    },
    /** @param {(busy: boolean) => void} listener */
    onBusy: (listener) => busyListeners.push(listener),
    /** @param {(percent: number) => void} listener */
    onProgress: (listener) => progressListeners.push(listener),
    /**
     * Views show their texts in the order they were mounted whenever the language changes.
     * @param {(texts: PageTexts) => Promise<void> | void} listener
     */
    onTexts: (listener) => textListeners.push(listener),
    /** @param {PageTexts} shown */
    async showTexts(shown) {
      texts = shown;
      for (const listener of textListeners) await listener(texts);
    },
  };
}

/** @typedef {ReturnType<typeof createContext>} Context */
