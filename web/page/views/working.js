// @ts-check
// The working line under the calculation: shown while the engine works, with the progress of
// a long exact worksheet, the seconds it has taken and Cancel.
import { byId } from '../dom.js';

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const progress = /** @type {HTMLProgressElement} */ (byId('progress'));
  let startedAt = 0;
  context.onBusy((busy) => {
    byId('working').hidden = !busy;
    if (!busy) {
      progress.removeAttribute('value');
      byId('percent').textContent = '';
      byId('progress-label').textContent = context.texts().working ?? '';
    }
    startedAt = busy ? startedAt || performance.now() : 0;
  });
  context.onProgress((percent) => {
    progress.value = percent;
    byId('progress-label').textContent = context.texts().ProgressLabel;
    byId('percent').textContent = `${percent} %`;
  });
  setInterval(() => {
    if (startedAt) byId('elapsed').textContent = `${((performance.now() - startedAt) / 1000).toFixed(0)} s`;
  }, 500);
  byId('cancel').addEventListener('click', () => context.engine.cancel());
}
