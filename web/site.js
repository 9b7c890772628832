// @ts-check
// The site's one script, which the build bundles with everything it
// imports: the game's module factory and the page's modules. The game's
// code is fetched and compiled (off the main thread) from the file
// index.html preloads, while this script starts the page; the page's words
// in the player's language, if not English, are fetched beside it (the
// build writes them from web/po). Opened from disk the page says how to
// serve it instead, in English: a browser fetches nothing from file:// and
// the words are not in this script, so the first frame waits for no
// language but the player's.

import createTallyquibble from './tallyquibble.js';
import { startPage } from './main.js';
import { sayHowToServe } from './serving.js';

/** The game's code, from the address index.html preloads it from. */
async function compileGame() {
  const address = /** @type {HTMLLinkElement} */ (document.getElementById('game-code')).href;
  const response = await fetch(address);
  if (!response.ok) throw new Error(`${address}: ${response.status}`);
  // A server that does not call it application/wasm gets the slower way.
  return WebAssembly.compileStreaming(response.clone())
    .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
}

/**
 * The page's words in a language, as the build wrote them.
 * @param {string} tag
 */
async function pageWords(tag) {
  const response = await fetch(`words-${tag}.json`);
  if (!response.ok) throw new Error(`words-${tag}.json: ${response.status}`);
  return response.json();
}

if (location.protocol === 'file:') {
  sayHowToServe(/** @type {HTMLElement} */ (document.getElementById('game-state')), location.pathname);
} else {
  const gameCode = compileGame();
  gameCode.catch(() => {});
  // The page starts in a task after this script's own, so that a slow
  // phone's browser may paint and answer between them.
  setTimeout(() => startPage({ createTallyquibble, gameCode, pageWords }));
}
