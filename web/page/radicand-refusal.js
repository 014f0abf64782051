// @ts-check
// A radicand the number format cannot read ("2.5" where "." groups thousands) is refused before
// any view works it: the engine's message beside the field, which keeps the text for the
// correction, with the focus back in it.
import { byId, inputById } from './dom.js';

/**
 * @param {import('./context.js').Context} context
 * @param {string} fieldId the radicand field
 * @param {string} messageId where the refusal is shown
 * @returns {Promise<boolean>} whether the radicand was refused
 */
export async function refusedRadicand(context, fieldId, messageId) {
  const field = inputById(fieldId);
  const refusal = await context.engine.call('radicandRefusal', field.value, context.options());
  byId(messageId).textContent = refusal;
  field.setAttribute('aria-invalid', String(refusal !== ''));
  if (refusal) field.focus();
  return refusal !== '';
}
