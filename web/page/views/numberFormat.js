// @ts-check
// The number format: its six-character code, or the desktop dialog's fields, which the engine
// turns into a code (or the dialog's refusal) with the item lists they allow and an example. A
// refused choice leaves the code in force as it was.
import { byId, fillOptions, inputById, selectById } from '../dom.js';

/** @typedef {import('../engine-contract.js').FormatFields} FormatFields */

const FieldIds = [
  'decimal-symbol',
  'decimal-places',
  'hide-empty',
  'grouping-symbol',
  'grouping-pattern',
  'leading-zero',
];

/** @returns {FormatFields} */
function chosenFields() {
  return {
    decimalSymbol: selectById('decimal-symbol').value,
    decimalPlaces: Number(inputById('decimal-places').value),
    hideEmptyDecimals: inputById('hide-empty').checked,
    groupingSymbol: selectById('grouping-symbol').value,
    groupingPattern: Number(selectById('grouping-pattern').value),
    leadingZero: Number(selectById('leading-zero').value),
  };
}

/**
 * @param {HTMLSelectElement} select
 * @param {string[]} items
 * @param {number} chosen
 */
function fillChoices(select, items, chosen) {
  fillOptions(
    select,
    items.map((text, index) => ({ value: String(index), text })),
  );
  select.value = String(chosen);
}

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const { engine } = context;

  /** @param {FormatFields} fields */
  const chooseFormat = async (fields) => {
    const decided = await engine.call('formatCode', fields, context.settings.language);
    fillChoices(selectById('grouping-pattern'), decided.groupingItems, fields.groupingPattern);
    fillChoices(selectById('leading-zero'), decided.leadingZeroItems, fields.leadingZero);
    byId('format-refusal').textContent = decided.refusal;
    if (!decided.code) return;
    context.choose('format', decided.code);
    inputById('format-code').value = decided.code;
    byId('format-shown').textContent = decided.code;
    byId('format-example').textContent = decided.example;
    await engine.call('setOptions', context.options());
  };

  /** @param {string} code */
  const showFormat = async (code) => {
    const fields = await engine.call('formatFields', code);
    selectById('decimal-symbol').value = fields.decimalSymbol;
    inputById('decimal-places').value = String(fields.decimalPlaces);
    inputById('hide-empty').checked = fields.hideEmptyDecimals;
    selectById('grouping-symbol').value = fields.groupingSymbol;
    await chooseFormat(fields);
  };

  // A code typed whole that the settings dialog could not write stays in its box to be corrected,
  // with the dialog's message; the code in force does not change.
  const chooseTypedCode = async () => {
    const typed = inputById('format-code').value;
    const refusal = await engine.call('formatCodeRefusal', typed, context.settings.language);
    byId('format-refusal').textContent = refusal;
    if (!refusal) await showFormat(typed);
  };

  for (const id of FieldIds) byId(id).addEventListener('change', () => chooseFormat(chosenFields()));
  byId('format-code').addEventListener('change', chooseTypedCode);
  context.onTexts(() => showFormat(context.settings.format));
}
