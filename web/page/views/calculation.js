// @ts-check
// The calculation view: the radicand, the calculation list, the result worksheet, and the
// worksheet's options (trials, exact digits and their places, the layout), which count for
// the calculations made from then on, as in the window's Calculation menu.
import { byId, fillOptions, inputById, selectById } from '../dom.js';
import { chosenRootPlaces } from '../rules/rootPlaces.js';

/** @typedef {import('../engine-contract.js').CalculationState} CalculationState */
/** @typedef {import('../engine-contract.js').TextRange} TextRange */

const LayoutUses = { zelmora: 'LayoutZelmoraUse', box: 'LayoutBoxUse', division: 'LayoutDivisionUse' };

/** @param {CalculationState} state */
function showState(state) {
  byId('result').textContent = state.resultText;
  byId('caption').textContent = state.caption;
  inputById('radicand').value = state.inputText;
  inputById('calculation-number').value = state.displayedNumber;
  fillOptions(
    /** @type {HTMLDataListElement} */ (byId('calculation-list')),
    state.calculations.map((item) => ({ value: item })),
  );
}

/** @param {TextRange | null} range */
function selectInResult(range) {
  const node = byId('result').firstChild;
  if (!range || !node) return;
  const selection = window.getSelection();
  const chosen = document.createRange();
  chosen.setStart(node, range.start);
  chosen.setEnd(node, range.end);
  selection?.removeAllRanges();
  selection?.addRange(chosen);
  byId('result').focus();
}

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const { engine, guarded, settings, calculationDocument } = context;
  calculationDocument.shownBy(showState);
  const layout = selectById('layout');
  const rootPlaces = inputById('root-places');

  const showLayoutUse = () => {
    const texts = context.texts();
    /** @param {string} name */
    const useOf = (name) => texts[LayoutUses[/** @type {keyof LayoutUses} */ (name)]] ?? '';
    for (const option of layout.options) option.title = useOf(option.value);
    layout.title = useOf(layout.value);
    rootPlaces.title = texts.RootPlacesLabel ?? '';
  };

  const calculate = () =>
    guarded(async () => {
      await calculationDocument.keep();
      showState(await engine.call('calculate', inputById('radicand').value));
    });

  // A worksheet option shows at once on the calculation in view, as calculating again would.
  const redraw = () =>
    guarded(async () => {
      await calculationDocument.keep();
      showState(await engine.call('redraw', inputById('radicand').value));
    });

  const chooseWorksheetOptions = async () => {
    const places = chosenRootPlaces(rootPlaces.value);
    rootPlaces.value = String(places);
    context.choose('exactDigits', inputById('exact-digits').checked);
    context.choose('rootPlaces', places);
    context.choose('layout', layout.value);
    rootPlaces.disabled = !settings.exactDigits;
    showLayoutUse();
    await engine.call('setOptions', context.options());
    await redraw();
  };

  // As in the window, a new radicand replaces the one shown.
  byId('radicand').addEventListener('focus', () => inputById('radicand').select());
  byId('calculate-form').addEventListener('submit', (event) => {
    event.preventDefault();
    calculate();
  });
  byId('go-to').addEventListener('click', () =>
    guarded(async () => {
      await engine.call('setDisplayedNumber', inputById('calculation-number').value);
      const { range, state } = await engine.call('goTo');
      showState(state);
      selectInResult(range);
    }),
  );
  byId('calculation-number').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') byId('go-to').click();
  });
  byId('add-new').addEventListener('click', () =>
    guarded(async () => {
      showState(await engine.call('addNew'));
      byId('radicand').focus();
    }),
  );
  byId('explanation').addEventListener('click', () =>
    guarded(async () => showState(await engine.call('briefExplanation'))),
  );
  byId('trials').addEventListener('change', async () => {
    context.choose('trials', inputById('trials').checked);
    await engine.call('setOptions', context.options());
    await redraw();
  });
  for (const id of ['exact-digits', 'root-places', 'layout'])
    byId(id).addEventListener('change', chooseWorksheetOptions);

  inputById('trials').checked = settings.trials;
  inputById('exact-digits').checked = settings.exactDigits;
  rootPlaces.value = String(settings.rootPlaces);
  rootPlaces.disabled = !settings.exactDigits;
  layout.value = settings.layout;

  context.onTexts(async () => {
    showLayoutUse();
    await engine.call('setOptions', context.options());
    showState(await engine.call('state'));
  });
  return { focus: () => byId('radicand').focus() };
}
