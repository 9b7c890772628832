// @ts-check
// The site's one script, which the build bundles with everything it
// imports: the game's module factory, the page's modules and its catalogs
// (which the build makes of web/po). The game's
// code is fetched and compiled (off the main thread) from the file
// index.html preloads, while this script starts the page; opened from disk
// the page says how to serve it instead.

import createTallyquibble from './tallyquibble.js';
import catalogs from './page_catalogs.js';
import { playerLanguage } from './language.js';
import { startPage } from './main.js';
import { translatePage, translator } from './page_text.js';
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

if (location.protocol === 'file:') {
  const { page } = playerLanguage();
  const words = translator(catalogs[page]);
  translatePage(document, words, page);
  sayHowToServe(/** @type {HTMLElement} */ (document.getElementById('game-state')), location.pathname, words);
} else {
  const gameCode = compileGame();
  gameCode.catch(() => {});
  // The page starts in a task after this script's own, so that a slow
  // phone's browser may paint and answer between them.
  setTimeout(() => startPage({ createTallyquibble, gameCode, catalogs }));
}
