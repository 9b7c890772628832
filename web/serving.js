// @ts-check
// Opened from disk, the page cannot load the game (a browser fetches no
// WebAssembly from file://): it says instead how to serve the folder it
// was opened from, with a server that is almost everywhere.

/**
 * The command that serves the page's folder on 127.0.0.1:8000, quoted for a
 * POSIX shell, and where to open it then.
 * @param {string} pathname the page's path in its file: URL
 */
export function howToServe(pathname) {
  const folder = decodeURIComponent(pathname.replace(/[^/]*$/, ''));
  return {
    command: `python3 -m http.server -b 127.0.0.1 -d '${folder.replace(/'/g, "'\\''")}' 8000`,
    address: 'http://127.0.0.1:8000/',
  };
}

/**
 * Says it in the page, in place of the game.
 * @param {HTMLElement} said where the page says what the game is doing
 * @param {string} pathname
 */
export function sayHowToServe(said, pathname) {
  const { command, address } = howToServe(pathname);
  document.body.classList.add('unserved');
  said.replaceChildren(
    'This page must be served by a web server, not opened as a file. Run ',
    Object.assign(document.createElement('code'), { textContent: command }),
    ' and open ',
    Object.assign(document.createElement('a'), { href: address, textContent: address }),
    '.');
}
