// @ts-check
// Opened from disk, the page cannot load the game (a browser fetches no
// WebAssembly from file://): it says instead how to serve the folder it
// was opened from, with a server that is almost everywhere.

import { translator } from './page_text.js';

/**
 * The command that serves the page's folder on 127.0.0.1:8000, quoted for a
 * POSIX shell, and where to open it then.
 * @param {string} pathname the page's path in its file: URL
 */
export function howToServe(pathname) {
  // Cut at its last slash, not by a pattern: xgettext's reader of
  // JavaScript takes a slash inside a pattern's brackets for its end.
  const folder = decodeURIComponent(pathname.slice(0, pathname.lastIndexOf('/') + 1));
  return {
    command: `python3 -m http.server -b 127.0.0.1 -d '${folder.replace(/'/g, "'\\''")}' 8000`,
    address: 'http://127.0.0.1:8000/',
  };
}

/**
 * Says it in the page, in place of the game.
 * @param {HTMLElement} said where the page says what the game is doing
 * @param {string} pathname
 * @param {import('./page_text.js').Words} [words] the page's words in the player's language
 */
export function sayHowToServe(said, pathname, words = translator()) {
  const { command, address } = howToServe(pathname);
  document.body.classList.add('unserved');
  // TRANSLATORS: {command} is a command to type in a terminal, {address} the page's address once served.
  said.replaceChildren(...words.pageParts('This page must be served by a web server, not opened as a file. Run {command} and open {address}.', {
    command: Object.assign(document.createElement('code'), { textContent: command }),
    address: Object.assign(document.createElement('a'), { href: address, textContent: address }),
  }));
}
