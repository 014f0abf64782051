// @ts-check
// Practice: the pupil answers each step of a calculation and is told whether it is right.
import { byId, inputById } from '../dom.js';
import { refusedRadicand } from '../radicand-refusal.js';

/** @typedef {import('../engine-contract.js').PracticeState} PracticeState */

/** @param {PracticeState} state */
function showPractice(state) {
  byId('practice-title').textContent = state.refusal || state.title;
  byId('practice-question').textContent = state.question ?? '';
  byId('practice-score').textContent = state.score ?? '';
  byId('practice-answer-form').hidden = !state.question;
  byId('practice-worksheet').hidden = !state.finished;
  byId('practice-worksheet').textContent = state.finished ? state.worksheet : '';
}

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const { engine, guarded } = context;
  const radicand = inputById('practice-radicand');
  const answer = inputById('practice-answer');

  const startPractice = () =>
    guarded(async () => {
      if (await refusedRadicand(context, 'practice-radicand', 'practice-radicand-refusal')) return;
      byId('practice-feedback').textContent = '';
      showPractice(await engine.call('practiceStart', radicand.value, context.options()));
      answer.focus();
    });

  byId('practice-start').addEventListener('submit', (event) => {
    event.preventDefault();
    startPractice();
  });
  byId('practice-new').addEventListener('click', async () => {
    const seed = crypto.getRandomValues(new Uint32Array(1))[0];
    radicand.value = await engine.call('practiceRadicand', seed, context.options());
    startPractice();
  });
  byId('practice-answer-form').addEventListener('submit', (event) => {
    event.preventDefault();
    guarded(async () => {
      const { feedback, state } = await engine.call('practiceAnswer', answer.value);
      byId('practice-feedback').textContent = feedback.message;
      byId('practice-feedback').dataset.verdict = feedback.verdict;
      answer.value = '';
      showPractice(state);
    });
  });
}
