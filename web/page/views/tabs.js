// @ts-check
// The buttons that switch between the views, one view shown at a time.
import { byId } from '../dom.js';

const Captions = {
  'tab-calculation': 'calculator',
  'tab-steps': 'CaptionStepByStep',
  'tab-practice': 'CaptionPractice',
  'tab-sheet': 'MI_FolhaExercicios',
  'tab-help': 'help',
};

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const buttons = /** @type {NodeListOf<HTMLButtonElement>} */ (document.querySelectorAll('#views button'));
  for (const button of buttons) {
    button.addEventListener('click', () => {
      for (const view of /** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('.view'))) {
        view.hidden = view.id !== `view-${button.dataset.view}`;
      }
      for (const other of buttons) other.setAttribute('aria-pressed', String(other === button));
    });
  }
  context.onTexts((texts) => {
    for (const [id, name] of Object.entries(Captions)) byId(id).textContent = texts[name];
  });
}
