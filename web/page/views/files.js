// @ts-check
// Files: the calculation document opened from and saved to the device, and its HTML and RTF
// exports as downloads. Everything stays on the device.
import { DocumentName } from '../calculation-document.js';
import { byId, inputById } from '../dom.js';

/**
 * @param {import('../engine-contract.js').Bytes} bytes
 * @param {string} name
 * @param {string} type
 */
function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = Object.assign(document.createElement('a'), { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/** @param {import('../context.js').Context} context */
export function mount(context) {
  const { engine, guarded, calculationDocument } = context;
  const chooser = inputById('document-file');

  byId('open-document').addEventListener('click', () => chooser.click());
  chooser.addEventListener('change', () =>
    guarded(async () => {
      const file = chooser.files?.[0];
      chooser.value = '';
      if (!file) return;
      // A file past the documents' cap is refused before the page reads any of it.
      const refusal = await engine.call('openRefusal', file.name, file.size);
      if (refusal) {
        context.showMessage(refusal);
        return;
      }
      await calculationDocument.keep();
      const { message, state } = await engine.call('open', file.name, new Uint8Array(await file.arrayBuffer()));
      calculationDocument.show(state);
      context.showMessage(message);
    }),
  );
  byId('save-document').addEventListener('click', () =>
    guarded(async () => {
      download(await engine.call('save', DocumentName), DocumentName, 'application/x-zelmora-sqrt');
    }),
  );
  byId('export-html').addEventListener('click', () =>
    guarded(async () => {
      const files = await engine.call('exportHtml', 'Zelmora.html');
      download(files.page, 'Zelmora.html', 'text/html');
      download(files.logo, files.logoName, 'image/bmp');
    }),
  );
  byId('export-rtf').addEventListener('click', () =>
    guarded(async () => {
      download(await engine.call('exportRtf'), 'Zelmora.rtf', 'application/rtf');
    }),
  );
}
