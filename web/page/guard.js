// @ts-check
// The one guard every view's engine work runs through: a failure becomes the message line,
// never an uncaught rejection; a cancel shows its sentence and runs the cancel action the page
// composes (the fresh worker gets the options and the calculation document back).
import { CancelledError } from './engine-client.js';

/**
 * @typedef {object} GuardPorts
 * @property {(text: string) => void} showMessage
 * @property {() => string} cancelledText
 * @property {() => Promise<void>} afterCancel
 */

/**
 * @param {GuardPorts} ports
 * @returns {<T>(work: () => Promise<T>) => Promise<T | undefined>}
 */
export function createGuard({ showMessage, cancelledText, afterCancel }) {
  return async (work) => {
    try {
      showMessage('');
      return await work();
    } catch (error) {
      if (error instanceof CancelledError) {
        showMessage(cancelledText());
        await afterCancel();
      } else {
        showMessage(String(error instanceof Error ? error.message : error));
      }
      return undefined;
    }
  };
}
