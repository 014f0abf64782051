// @ts-check
// The page's elements by id, typed, and the few ways the views make elements.

/** @param {string} id */
export function byId(id) {
  const element = document.getElementById(id);
  if (!element) throw new Error(`The page has no element #${id}`);
  return element;
}

/** @param {string} id */
export const inputById = (id) => /** @type {HTMLInputElement} */ (byId(id));
/** @param {string} id */
export const selectById = (id) => /** @type {HTMLSelectElement} */ (byId(id));

/**
 * @param {string} tag
 * @param {string} text
 * @param {string} [className]
 */
export function textElement(tag, text, className) {
  return Object.assign(document.createElement(tag), { textContent: text, className: className ?? '' });
}

/**
 * A select's options from items, one chosen.
 * @param {HTMLSelectElement | HTMLDataListElement} list
 * @param {{ value: string, text?: string }[]} items
 */
export function fillOptions(list, items) {
  list.replaceChildren(
    ...items.map(({ value, text }) =>
      Object.assign(document.createElement('option'), text === undefined ? { value } : { value, textContent: text }),
    ),
  );
}
