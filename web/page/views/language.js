// @ts-check
// The language chooser: the page's texts from the engine, put on every element that names
// one (data-text), then every view shows its own.
import { selectById } from '../dom.js';

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const chooser = selectById('language');
  const applyLanguage = async () => {
    const texts = await context.engine.call('texts', context.settings.language);
    document.documentElement.lang = context.settings.language.toLowerCase();
    chooser.value = context.settings.language;
    for (const element of /** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('[data-text]'))) {
      const text = texts[element.dataset.text ?? ''];
      if (text !== undefined) element.textContent = text;
    }
    await context.showTexts(texts);
  };
  chooser.addEventListener('change', async () => {
    context.choose('language', chooser.value);
    await applyLanguage();
  });
  return { applyLanguage };
}
