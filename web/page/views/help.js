// @ts-check
// Help: links to the topics about the method, in the language in force.
import { helpLinks } from '../help-topics.js';
import { byId } from '../dom.js';

/** @param {import('../context.js').Context} context */
export function mount(context) {
  context.onTexts((texts) => {
    byId('help-topics').replaceChildren(
      ...helpLinks(context.settings.language, texts).map(({ href, text }) => {
        const item = document.createElement('li');
        item.appendChild(Object.assign(document.createElement('a'), { href, textContent: text }));
        return item;
      }),
    );
  });
}
