// @ts-check
// Offline: the service worker keeps the site after the first visit (sw.js).
import { byId } from './dom.js';

/** @param {import('./context.js').Context} context */
export function keepOffline(context) {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker
    .register('sw.js')
    .then(() => navigator.serviceWorker.ready)
    .then(() => {
      byId('offline-state').textContent = context.texts().offlineReady ?? '';
    });
}
