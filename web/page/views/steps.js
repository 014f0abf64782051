// @ts-check
// Step by step and presenter mode: the stages of a calculation one at a time, with their
// rules. Presenter mode is the stage full screen; as in the window F11 enters and leaves it
// and Escape leaves it (the browser may take Escape first: the Close button is always there).
import { byId, inputById } from '../dom.js';
import { refusedRadicand } from '../radicand-refusal.js';
import { stageForKey, stageWithin } from '../rules/stages.js';

/** @typedef {import('../engine-contract.js').Stage} Stage */

function setPresenting(/** @type {boolean} */ on) {
  if (on && !document.fullscreenElement)
    byId('stage-box')
      .requestFullscreen?.()
      .catch(() => {});
  if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
}

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const { engine, guarded } = context;
  /** @type {Stage[]} */
  let stages = [];
  let stage = 0;

  const moveStage = (/** @type {number} */ to) => {
    stage = stageWithin(to, stages.length);
    if (!stages.length) return;
    const shown = stages[stage];
    byId('stage-caption').textContent = shown.caption;
    byId('stage-rule').textContent = shown.rule;
    byId('stage-worksheet').textContent = shown.worksheet;
  };
  const toggleTheme = () => byId('stage-theme').click();

  byId('steps-form').addEventListener('submit', (event) => {
    event.preventDefault();
    guarded(async () => {
      if (await refusedRadicand(context, 'steps-radicand', 'steps-radicand-refusal')) return;
      stages = (await engine.call('reveal', inputById('steps-radicand').value, context.options())).stages;
      moveStage(0);
      byId('stage-next').focus();
    });
  });
  byId('stage-first').addEventListener('click', () => moveStage(0));
  byId('stage-back').addEventListener('click', () => moveStage(stage - 1));
  byId('stage-next').addEventListener('click', () => moveStage(stage + 1));
  byId('stage-all').addEventListener('click', () => moveStage(stages.length - 1));
  byId('stage-theme').addEventListener('click', () => byId('stage-box').classList.toggle('dark'));
  byId('presenter').addEventListener('click', () => setPresenting(true));
  byId('presenter-close').addEventListener('click', () => setPresenting(false));
  document.addEventListener('fullscreenchange', () =>
    byId('stage-box').classList.toggle('presenting', !!document.fullscreenElement),
  );
  document.addEventListener('keydown', (event) => {
    const target = /** @type {HTMLElement | null} */ (event.target);
    if (byId('view-steps').hidden || target?.tagName === 'INPUT') return;
    /** @type {(() => void) | undefined} */
    let action;
    const to = stageForKey(event, stage, stages.length);
    if (to !== undefined) action = () => moveStage(to);
    else if (event.key === 't' || event.key === 'T') action = toggleTheme;
    else if (event.key === 'F11') action = () => setPresenting(!document.fullscreenElement);
    else if (event.key === 'Escape' && document.fullscreenElement) action = () => setPresenting(false);
    if (action) {
      event.preventDefault();
      action();
    }
  });
}
