// @ts-check
// Offline start: a service worker keeps the site, so that after one visit
// the game loads and plays with no network. (A page opened from disk gets
// no worker: serving.js says how to serve it.)

// A newer release found on an earlier visit takes over at the start of a
// later one, before the first answer, never in the middle of a game.
/** @param {() => boolean} untouched whether no answer has been given yet */
export async function keepSiteOffline(untouched) {
  const registration = await navigator.serviceWorker.register('sw.js');
  const waiting = registration.waiting;
  if (!waiting || !navigator.serviceWorker.controller) return;
  waiting.addEventListener('statechange', () => {
    if (waiting.state === 'activated' && untouched()) location.reload();
  });
  waiting.postMessage('take-over');
}
