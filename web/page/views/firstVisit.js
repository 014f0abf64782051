// @ts-check
// The first visit: for the country of the browser's languages, its way of writing numbers and
// its schools' layout, each a box to tick; only what is ticked is chosen. Once a format has
// been kept on the device nothing is offered.
import { byId, inputById, selectById } from '../dom.js';

/** @typedef {import('../engine-contract.js').FirstVisit} FirstVisit */

/** @param {import('../context.js').Context} context */
export function mount(context) {
  // Read before the format view keeps the format in force.
  if (localStorage.getItem('format') !== null) return;
  const offer = byId('first-visit');
  const format = inputById('proposed-format');
  const layout = inputById('proposed-layout');
  /** @type {FirstVisit | null} */
  let proposal = null;
  let answered = false;

  context.onTexts(async () => {
    if (answered) return;
    const tags = [...(navigator.languages ?? [navigator.language])];
    const shown = await context.engine.call('firstVisitProposal', tags, context.settings.language);
    // A new country's boxes come unticked; the same one in another language keeps them.
    if (proposal?.country !== shown.country) format.checked = layout.checked = false;
    proposal = shown;
    byId('first-visit-heading').textContent = shown.heading;
    byId('first-visit-confirm').textContent = shown.confirm;
    byId('proposed-format-text').textContent = shown.formatText;
    byId('proposed-layout-text').textContent = shown.layoutText;
    byId('proposed-format-choice').hidden = !shown.formatCode;
    byId('proposed-layout-choice').hidden = !shown.layout;
    offer.hidden = !shown.formatCode && !shown.layout;
  });

  byId('first-visit-confirm').addEventListener('click', async () => {
    if (!proposal) return;
    if (proposal.formatCode && format.checked) context.choose('format', proposal.formatCode);
    if (proposal.layout && layout.checked) {
      context.choose('layout', proposal.layout);
      selectById('layout').value = proposal.layout;
    }
    answered = true;
    offer.hidden = true;
    await context.showTexts(context.texts());
  });
}
