// The page's side of the game: an xterm.js terminal that behaves as the
// Linux terminal does for the game, handed to the game's WebAssembly module
// as `gameTerminal` (src/platform/web.cpp says what that promises).
//
// Keys go to the game as pressed: one press is one key, and a whole escape
// sequence (an arrow, Home, an F-key) is one key, 27, as a lone Escape is.
// A name is typed as a line with its own echo and Backspace editing; Enter
// ends it. Every wait is a pending promise settled by a key or a timer:
// nothing polls. When the game ends the page says so and offers a fresh run,
// a fresh module instance with a fresh seed.
'use strict';

(function () {
  const ESC = '\x1b';
  const ENTER = '\r';
  const NEWLINE = '\n';
  const BACKSPACE = '\x7f';
  const CONTROL_H = '\b';
  const KILL_LINE = '\x15';  // Ctrl-U, as in a terminal's line mode
  const encoder = new TextEncoder();

  // Where an escape sequence that starts at `at` ends: CSI (ESC [ ...
  // final byte), SS3 (ESC O and one character), ESC and one character (Alt
  // with a key), or ESC alone.
  function escapeSequenceEnd(data, at) {
    let next = at + 1;
    if (next >= data.length) return next;
    if (data[next] === '[') {
      next += 1;
      while (next < data.length && data[next] >= '0' && data[next] <= '?') next += 1;
      while (next < data.length && data[next] >= ' ' && data[next] <= '/') next += 1;
      return next < data.length ? next + 1 : next;
    }
    if (data[next] === 'O' && next + 1 < data.length) return next + 2;
    return next + 1;
  }

  // The key presses in one piece of terminal input: escape sequences whole,
  // anything else a character (a code point) each.
  function splitKeys(data) {
    const keys = [];
    for (let at = 0; at < data.length;) {
      const end = data[at] === ESC
        ? escapeSequenceEnd(data, at)
        : at + String.fromCodePoint(data.codePointAt(at)).length;
      keys.push(data.slice(at, end));
      at = end;
    }
    return keys;
  }

  // Key presses in the order typed, awaited one at a time.
  function keyQueue() {
    const keys = [];
    let wake = null;
    return {
      push(data) {
        keys.push(...splitKeys(data));
        if (wake) wake();
        wake = null;
      },
      async next() {
        while (keys.length === 0) await new Promise((resolve) => { wake = resolve; });
        return keys.shift();
      },
    };
  }

  // The code the game gets for a key press: 27 for an escape sequence, else
  // the first byte of the character in UTF-8 (the character itself for
  // ASCII; the game refuses anything else).
  function keyCode(key) {
    return key.startsWith(ESC) ? 27 : encoder.encode(key)[0];
  }

  function isTyped(key) {
    const code = key.codePointAt(0);
    return code >= 0x20 && code !== 0x7f && !(code >= 0x80 && code < 0xa0);
  }

  // A line as a terminal's line mode reads it: typed characters are echoed,
  // Backspace takes back the last one, Ctrl-U the whole line, Enter ends it
  // (and moves to the next line). Control keys and escape sequences are
  // neither echoed nor kept. At most `capacity` bytes are kept.
  async function readLine(term, keys, capacity) {
    const characters = [];
    let size = 0;
    const eraseLast = () => {
      size -= encoder.encode(characters.pop()).length;
      term.write('\b \b');
    };
    for (;;) {
      const key = await keys.next();
      if (key === ENTER || key === NEWLINE) {
        term.write('\r\n');
        return encoder.encode(characters.join(''));
      }
      if (key === BACKSPACE || key === CONTROL_H) {
        if (characters.length > 0) eraseLast();
      } else if (key === KILL_LINE) {
        while (characters.length > 0) eraseLast();
      } else if (isTyped(key) && size + encoder.encode(key).length <= capacity) {
        characters.push(key);
        size += encoder.encode(key).length;
        term.write(key);
      }
    }
  }

  function screenTerminal(term, keys) {
    return {
      takesEscapes: true,
      write: (bytes) => term.write(bytes),
      key: async () => keyCode(await keys.next()),
      line: (capacity) => readLine(term, keys, capacity),
    };
  }

  // Colours of the Windows console the game was made for: its blue and its
  // bright yellow.
  const consoleTheme = {
    background: '#000080',
    foreground: '#c0c0c0',
    cursor: '#ffff00',
    blue: '#000080',
    brightYellow: '#ffff00',
  };

  const host = document.getElementById('terminal');
  const gameState = document.getElementById('game-state');
  const playAgain = document.getElementById('play-again');
  const term = new Terminal({
    cols: 80,
    rows: 25,
    convertEol: true,  // the game ends lines with \n, as on a terminal
    cursorBlink: false,
    screenReaderMode: true,
    scrollback: 100,
    theme: consoleTheme,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Consolas, monospace',
    fontSize: 16,
  });
  term.open(host);
  host.addEventListener('click', () => term.focus());

  let keys = keyQueue();
  term.onData((data) => keys.push(data));

  function exitStatus(error) {
    if (error && error.name === 'ExitStatus') return error.status;
    throw error;
  }

  async function play() {
    keys = keyQueue();
    term.reset();
    gameState.textContent = '';
    playAgain.hidden = true;
    term.focus();
    try {
      const game = await createTallyquibble({ gameTerminal: screenTerminal(term, keys) });
      await game.ccall('main', 'number', [], [], { async: true }).catch(exitStatus);
      gameState.textContent = 'The game has ended.';
    } catch (error) {
      gameState.textContent = 'The game stopped with an error.';
      console.error(error);
    }
    playAgain.hidden = false;
    playAgain.focus();
  }

  playAgain.addEventListener('click', play);
  play();
})();
