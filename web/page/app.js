// @ts-check
// The page: composes the views around one context (engine worker, stored settings, texts,
// the calculation document, the error guard); every feature lives in its view.
import { createContext } from './context.js';
import { keepOffline } from './offline.js';
import * as calculation from './views/calculation.js';
import * as files from './views/files.js';
import * as firstVisit from './views/firstVisit.js';
import * as help from './views/help.js';
import * as language from './views/language.js';
import * as numberFormat from './views/numberFormat.js';
import * as practice from './views/practice.js';
import * as sheet from './views/sheet.js';
import * as steps from './views/steps.js';
import * as tabs from './views/tabs.js';
import * as working from './views/working.js';

const context = createContext();
tabs.mount(context);
working.mount(context);
sheet.mount(context);
help.mount(context);
const calculationView = calculation.mount(context);
numberFormat.mount(context);
firstVisit.mount(context);
files.mount(context);
steps.mount(context);
practice.mount(context);
keepOffline(context);

await language.mount(context).applyLanguage();
calculationView.focus();
document.body.dataset.ready = 'true';
