// The offline start: the site's service worker is registered, and a newer
// one found waiting takes over at a later visit's start, before the first
// answer, never in the middle of a game. The browser's service worker
// container and the page's reload are stand-ins here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keepSiteOffline } from './offline.js';

// A browser that has a worker `controller` for this page (or none: the first
// visit) and, after registering, a newer worker waiting (or none).
/** @param {{ controller: boolean, waiting: boolean }} found */
function browser({ controller, waiting }) {
  /** @type {{ registered: string[], messages: unknown[], reloads: number }} */
  const seen = { registered: [], messages: [], reloads: 0 };
  const worker = Object.assign(new EventTarget(), {
    state: 'installed',
    /** @param {unknown} message */
    postMessage: (message) => seen.messages.push(message),
  });
  /** @param {string} url */
  const register = async (url) => {
    seen.registered.push(url);
    return { waiting: waiting ? worker : null };
  };
  Object.defineProperty(globalThis, 'navigator', {
    value: { serviceWorker: { register, controller: controller ? {} : null } }, configurable: true,
  });
  Object.defineProperty(globalThis, 'location', {
    value: { reload: () => { seen.reloads += 1; } }, configurable: true,
  });
  /**
   * The waiting worker moves on to `state`.
   * @param {string} state
   */
  const becomes = (state) => {
    worker.state = state;
    worker.dispatchEvent(new Event('statechange'));
  };
  return { seen, becomes };
}

const cases = [
  { name: 'a first visit: the worker is registered, nothing reloads', controller: false, waiting: false,
    states: [], messages: [], reloads: 0 },
  { name: 'a visit with nothing newer: nothing reloads', controller: true, waiting: false,
    states: [], messages: [], reloads: 0 },
  { name: 'a first visit whose worker still waits: it is not told to take over', controller: false, waiting: true,
    states: ['activated'], messages: [], reloads: 0 },
  { name: 'a newer release waiting: it takes over, and once active the untouched page reloads', controller: true,
    waiting: true, states: ['activating', 'activated'], messages: ['take-over'], reloads: 1 },
  { name: 'a newer release that only gets as far as activating: no reload yet', controller: true, waiting: true,
    states: ['activating'], messages: ['take-over'], reloads: 0 },
  { name: 'a newer release once an answer is given: the game goes on, no reload', controller: true, waiting: true,
    answered: true, states: ['activated'], messages: ['take-over'], reloads: 0 },
];

for (const { name, controller, waiting, answered = false, states, messages, reloads } of cases) {
  test(`offline: ${name}`, async () => {
    const { seen, becomes } = browser({ controller, waiting });
    await keepSiteOffline(() => !answered);
    for (const state of states) becomes(state);
    assert.deepEqual(seen.registered, ['sw.js']);
    assert.deepEqual(seen.messages, messages);
    assert.equal(seen.reloads, reloads);
  });
}
