// The page's side of the game: an xterm.js terminal that behaves as the
// Linux terminal does for the game, handed to the game's WebAssembly module
// as `gameTerminal` (src/platform/web.cpp says what that promises).
//
// Keys go to the game as pressed: one press is one key, and a whole escape
// sequence (an arrow, Home, an F-key) is one key, 27, as a lone Escape is;
// so is any character beyond ASCII, which no prompt takes. Text that comes
// without a key press (a phone's keyboard, voice typing, handwriting, an
// input method's commit, a paste) counts exactly as typed keys: one
// character one key. A name is typed as a line with its own echo and
// Backspace and Ctrl-U editing; Enter ends it. Every wait is a pending
// promise settled by a key or a timer: nothing polls.
//
// Around the terminal: it is sized to the screen (56 to 80 columns, the
// largest text that fits), a pad of keys serves touch screens, and a polite
// live region tells a screen reader what the game wrote since the last
// answer, as plain lines. When the game ends the page says so and offers a
// fresh run, a fresh module instance with a fresh seed.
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

  // The key presses in one piece of input: escape sequences whole, anything
  // else a character (a code point, so 🐒 is one) each.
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

  // The code the game gets for a key press: the character itself for ASCII,
  // and 27 for an escape sequence and for any other character. A character
  // beyond ASCII must never pass for one the game takes: ī is U+012B, whose
  // low byte is '+'.
  function keyCode(key) {
    const code = key.codePointAt(0);
    return key.startsWith(ESC) || code > 0x7f ? 27 : code;
  }

  function isTyped(key) {
    const code = key.codePointAt(0);
    return code >= 0x20 && code !== 0x7f && !(code >= 0x80 && code < 0xa0);
  }

  // How many cells a character takes on the screen, by the terminal's own
  // (Unicode 6) widths: two for the wide CJK forms, none for a combining
  // mark, else one. A Backspace wipes exactly those.
  const wideCharacter = /[\u1100-\u115f\u2e80-\u303e\u3041-\u33ff\u3400-\u4dbf\u4e00-\u9fff\ua000-\ua4cf\uac00-\ud7a3\uf900-\ufaff\ufe30-\ufe6f\uff00-\uff60\uffe0-\uffe6\u{20000}-\u{3fffd}]/u;
  const unseenCharacter = /^[\p{Mn}\p{Me}\u200b-\u200f]$/u;

  function cellsOf(character) {
    if (unseenCharacter.test(character)) return 0;
    return wideCharacter.test(character) ? 2 : 1;
  }

  // A line as a terminal's line mode reads it: typed characters are echoed,
  // Backspace takes back the last one, Ctrl-U the whole line, Enter ends it
  // (and moves to the next line). Control keys and escape sequences are
  // neither echoed nor kept. At most `capacity` bytes are kept. On a narrow
  // screen a name may wrap: the terminal's Backspace then steps back over
  // the line's end (reverse wraparound).
  async function readLine(term, keys, capacity) {
    const characters = [];
    let size = 0;
    const eraseLast = () => {
      const character = characters.pop();
      size -= encoder.encode(character).length;
      const cells = cellsOf(character);
      term.write('\b'.repeat(cells) + ' '.repeat(cells) + '\b'.repeat(cells));
    };
    term.write('\x1b[?45h');
    for (;;) {
      const key = await keys.next();
      if (key === ENTER || key === NEWLINE) {
        term.write('\x1b[?45l\r\n');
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

  // What a screen reader is told: the text the game wrote since the last
  // answer, as lines a person would read. The screen keeps every stroke;
  // only the telling is reduced: escape sequences, blank lines and lines of
  // box border go, a box's side asterisks are trimmed, the title picture is
  // the game's name, and the banner on top of every screen (the game's name
  // again) is left out. The key the game echoes after an answer was just
  // typed, so it is not told again.
  function narrator(region) {
    const decoder = new TextDecoder();
    let text = '';
    let echo = null;
    const titleArt = /^[ N|_\\/]+$/;
    const bannerLines = new Set(['TALLYQUIBBLE', 'a game by Mara and Teodor']);

    function readableLines(written) {
      const lines = [];
      let inTitle = false;
      for (const raw of written.split('\n')) {
        let line = raw.replace(/\t/g, ' ').trim();
        if (line !== '' && titleArt.test(line) && /[N|]/.test(line)) {
          if (!inTitle) lines.push('Tallyquibble');
          inTitle = true;
          continue;
        }
        inTitle = false;
        if (/^\*+$/.test(line)) continue;
        if (line.startsWith('*') && line.endsWith('*')) line = line.slice(1, -1).trim();
        if (line === '' || bannerLines.has(line)) continue;
        lines.push(line.replace(/ {2,}/g, ' '));
      }
      return lines;
    }

    return {
      written(bytes) {
        let piece = decoder.decode(bytes, { stream: true });
        if (echo !== null && piece !== '') {
          if (piece.startsWith(echo)) piece = piece.slice(echo.length);
          echo = null;
        }
        text += piece
          .replace(/\x1b\[[0-?]*[ -/]*[@-~]/g, '')
          .replace(/\x1b./g, '')
          .replace(/[\f\r]/g, '\n');
      },
      answered(echoed) {
        echo = echoed;
      },
      tell() {
        const lines = readableLines(text);
        text = '';
        if (lines.length === 0) return;
        region.replaceChildren(...lines.map((line) => {
          const paragraph = document.createElement('p');
          paragraph.textContent = line;
          return paragraph;
        }));
      },
      reset() {
        text = '';
        echo = null;
        region.replaceChildren();
      },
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

  const rows = 25;
  const widestColumns = 80;
  const narrowestColumns = 56;  // the game's boxes, whole and unwrapped
  const smallestFont = 10;
  const largestFont = 26;
  // Below this a narrow screen takes more columns rather than larger text,
  // so the longer lines (a move prompt with its keys is 58) stay whole.
  const comfortableFont = 10.5;

  const host = document.getElementById('terminal');
  const gameState = document.getElementById('game-state');
  const playAgain = document.getElementById('play-again');
  const clickToPlay = document.getElementById('click-to-play');
  const showKeyboard = document.getElementById('show-keyboard');
  const header = document.querySelector('header');
  const pad = document.getElementById('pad');
  const composing = document.getElementById('composing');
  const coarsePointer = window.matchMedia('(pointer: coarse)');

  const term = new Terminal({
    cols: widestColumns,
    rows,
    convertEol: true,  // the game ends lines with \n, as on a terminal
    cursorBlink: false,
    // xterm.js's own reading of rows drops text that comes without a key
    // press and announces borders and "too much output"; the narrator
    // below tells a screen reader what the game says instead.
    screenReaderMode: false,
    scrollback: 100,
    theme: consoleTheme,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    fontSize: 16,
  });
  term.open(host);
  const field = term.textarea;
  for (const [name, value] of [['autocapitalize', 'off'], ['autocomplete', 'off'],
    ['autocorrect', 'off'], ['spellcheck', 'false'], ['enterkeyhint', 'done'],
    ['aria-label', 'Your answer'], ['aria-describedby', 'how-to-play']]) {
    field.setAttribute(name, value);
  }

  let keys = keyQueue();
  let tell = narrator(document.getElementById('spoken'));
  let answers = 0;

  // ---- Input: every key and every piece of text reaches the game once.
  //
  // The terminal's text field is ours: its events are taken on the way down
  // and go no further, so xterm.js itself never reads a key. A key press
  // with a meaning of its own is sent at keydown; printable characters too,
  // when the keyboard names them. Everything else (an input method, a
  // phone's keyboard, which names its keys "Unidentified", voice typing, a
  // paste) lands in the field as text and is sent from there once it is
  // committed, then the field is emptied.
  const namedKeys = {
    Enter: ENTER, Backspace: BACKSPACE, Escape: ESC,
    ArrowUp: `${ESC}[A`, ArrowDown: `${ESC}[B`, ArrowRight: `${ESC}[C`, ArrowLeft: `${ESC}[D`,
    Home: `${ESC}[H`, End: `${ESC}[F`, Insert: `${ESC}[2~`, Delete: `${ESC}[3~`,
    PageUp: `${ESC}[5~`, PageDown: `${ESC}[6~`,
    F1: `${ESC}OP`, F2: `${ESC}OQ`, F3: `${ESC}OR`, F4: `${ESC}OS`,
    F6: `${ESC}[17~`, F7: `${ESC}[18~`, F8: `${ESC}[19~`, F9: `${ESC}[20~`, F10: `${ESC}[21~`,
  };

  const browserControlKeys = new Set(['f', 'l', 'n', 'p', 'q', 'r', 's', 't', 'v', 'w']);

  // A pasted line may end in CR LF: one Enter, not two.
  function sendFieldText() {
    const text = field.value.replace(/\r\n?/g, '\n');
    if (text === '') return;
    field.value = '';
    keys.push(text);
  }

  function dataOfKey(event) {
    if (event.key in namedKeys) return namedKeys[event.key];
    const control = event.ctrlKey && !event.altKey;  // Ctrl with Alt is AltGr
    if (control && /^[a-z]$/i.test(event.key)) {
      // A control key, as a terminal sends it (Ctrl-U, Ctrl-H for a name);
      // but the browser's own (reload, find, paste, a copy of a selection
      // and the like) stay the browser's.
      const letter = event.key.toLowerCase();
      if (browserControlKeys.has(letter) || (letter === 'c' && term.hasSelection())) return null;
      return String.fromCharCode(letter.charCodeAt(0) - 96);
    }
    if (!control && [...event.key].length === 1) return event.key;
    return null;
  }

  const handlers = {
    keydown(event) {
      if (event.isComposing || event.keyCode === 229 || event.metaKey) return;
      if (event.key === 'Tab') return;  // the game takes no Tab: it moves the focus on
      const data = dataOfKey(event);
      if (data === null) return;
      event.preventDefault();
      if (data === ENTER) sendFieldText();
      keys.push(data);
    },
    beforeinput(event) {
      if (event.inputType === 'deleteContentBackward' && field.value === '') {
        event.preventDefault();
        keys.push(BACKSPACE);
      } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
        event.preventDefault();
        sendFieldText();
        keys.push(ENTER);
      }
    },
    input(event) {
      if (!event.isComposing) sendFieldText();
    },
    compositionupdate(event) {
      composing.textContent = event.data || '';
    },
    compositionend() {
      composing.textContent = '';
      sendFieldText();
    },
  };
  for (const type of ['keydown', 'keypress', 'keyup', 'beforeinput', 'input',
    'compositionstart', 'compositionupdate', 'compositionend', 'paste']) {
    host.addEventListener(type, (event) => {
      if (event.target !== field) return;
      event.stopPropagation();
      if (handlers[type]) handlers[type](event);
    }, true);
  }

  // The pad: one tap, one key. It answers whatever the game waits for.
  const padKeys = { Enter: ENTER, Backspace: BACKSPACE };
  pad.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-key]');
    if (!button) return;
    const key = button.dataset.key;
    keys.push(padKeys[key] || key);
  });
  showKeyboard.addEventListener('click', () => term.focus());
  // The notice goes the moment the terminal has focus: it takes the press
  // itself, before a click could find it gone.
  clickToPlay.addEventListener('mousedown', (event) => {
    event.preventDefault();
    term.focus();
  });
  host.addEventListener('click', () => term.focus());

  // ---- What the game waits for, for the pad, the name hint and the
  // narrator: "key", "pause", "line", or nothing while it runs.
  function waitingFor(kind) {
    if (kind) document.body.dataset.wait = kind;
    else delete document.body.dataset.wait;
  }

  function screenTerminal() {
    return {
      takesEscapes: true,
      write(bytes) {
        term.write(bytes);
        tell.written(bytes);
      },
      async key(kind = 'key') {
        waitingFor(kind);
        tell.tell();
        const code = keyCode(await keys.next());
        answers += 1;
        waitingFor(null);
        // The game echoes a printable key of a prompt, never at a pause.
        tell.answered(kind === 'key' && code >= 0x20 && code < 0x7f ? String.fromCharCode(code) : null);
        return code;
      },
      async line(capacity) {
        waitingFor('line');
        tell.tell();
        const line = await readLine(term, keys, capacity);
        answers += 1;
        waitingFor(null);
        // On a touch screen the phone's keyboard goes away once the name is in.
        if (coarsePointer.matches) term.blur();
        return line;
      },
    };
  }

  // ---- Fitting the screen: the terminal takes the columns and the font
  // size that fill the room it has, and follows every resize and rotation.
  function layoutFor(width, height) {
    if (!coarsePointer.matches) return 'desk';
    return width > height ? 'side' : 'under';
  }

  // The room left for the terminal's cells in the current layout.
  function roomForTerminal(layout) {
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight;
    const main = getComputedStyle(document.querySelector('main'));
    const box = document.getElementById('terminal-box');
    const frame = box.offsetWidth - host.querySelector('.xterm-screen').offsetWidth;
    const around = parseFloat(main.paddingLeft) + parseFloat(main.paddingRight) + frame;
    const gap = parseFloat(main.rowGap) || 0;
    const taken = (element) => (element.offsetParent ? element.offsetHeight + gap : 0);
    const status = document.getElementById('status');
    const vertical = parseFloat(main.paddingTop) + parseFloat(main.paddingBottom) + frame;
    if (layout === 'side') {
      return { width: width - around - pad.offsetWidth - gap, height: height - vertical };
    }
    const below = layout === 'under' ? taken(pad) : taken(status);
    return { width: width - around, height: height - vertical - taken(header) - below };
  }

  function screenSize() {
    const screen = host.querySelector('.xterm-screen');
    return { width: screen.offsetWidth, height: screen.offsetHeight };
  }

  function setFont(size) {
    if (term.options.fontSize !== size) term.options.fontSize = size;
    return screenSize();
  }

  let cellPerFontPixel = null;

  function fitTerminal() {
    const layout = layoutFor(window.innerWidth, window.innerHeight);
    document.body.dataset.layout = layout;
    if (!cellPerFontPixel) {
      const measured = screenSize();
      const size = term.options.fontSize;
      cellPerFontPixel = { width: measured.width / term.cols / size, height: measured.height / term.rows / size };
    }
    const room = roomForTerminal(layout);
    const columns = Math.max(narrowestColumns, Math.min(widestColumns,
      Math.floor(room.width / (cellPerFontPixel.width * comfortableFont))));
    if (columns !== term.cols) term.resize(columns, rows);
    const byWidth = room.width / (columns * cellPerFontPixel.width);
    const byHeight = room.height / (rows * cellPerFontPixel.height);
    // The width decides first: text never shrinks below the smallest size
    // for want of height (the page scrolls down instead).
    let size = Math.min(largestFont, Math.max(Math.min(byWidth, byHeight), Math.min(byWidth, smallestFont)));
    size = Math.max(smallestFont, Math.floor(size * 4) / 4);
    let shown = setFont(size);
    while (shown.width > room.width && size > smallestFont) {
      size -= 0.25;
      shown = setFont(size);
    }
  }

  let fitPending = false;
  function refit() {
    if (fitPending) return;
    fitPending = true;
    requestAnimationFrame(() => {
      fitPending = false;
      fitTerminal();
    });
  }
  window.addEventListener('resize', refit);
  coarsePointer.addEventListener('change', refit);
  fitTerminal();

  // ---- A run of the game, and the page around it.
  function exitStatus(error) {
    if (error && error.name === 'ExitStatus') return error.status;
    throw error;
  }

  async function play() {
    keys = keyQueue();
    tell.reset();
    answers = 0;
    term.reset();
    gameState.textContent = 'Loading…';
    playAgain.hidden = true;
    // On a touch screen focus would bring up the phone's keyboard, which
    // only a name needs.
    if (!coarsePointer.matches) term.focus();
    try {
      let failedToLoad;
      const loadFailure = new Promise((resolve, reject) => { failedToLoad = reject; });
      const game = await Promise.race([loadFailure, createTallyquibble({
        gameTerminal: screenTerminal(),
        // The module the page compiled as it loaded, for this run's instance.
        instantiateWasm(imports, receive) {
          window.gameCode.then((code) => WebAssembly.instantiate(code, imports))
            .then((instance) => receive(instance), failedToLoad);
          return {};
        },
      })]);
      gameState.textContent = '';
      document.body.classList.add('running');
      await game.ccall('main', 'number', [], [], { async: true }).catch(exitStatus);
      gameState.textContent = 'The game has ended.';
    } catch (error) {
      gameState.textContent = 'The game stopped with an error.';
      console.error(error);
    }
    document.body.classList.remove('running');
    waitingFor(null);
    playAgain.hidden = false;
    playAgain.focus();
  }

  // Opened from disk the browser will not load the game's module; a server
  // of any kind will do, started on this very folder.
  function explainServing() {
    document.body.classList.add('unserved');
    const folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ''));
    const command = `python3 -m http.server -d '${folder.replace(/'/g, "'\\''")}' 8000`;
    gameState.replaceChildren(
      'This page must be served by a web server, not opened as a file. Run ',
      Object.assign(document.createElement('code'), { textContent: command }),
      ' and open ',
      Object.assign(document.createElement('a'), { href: 'http://localhost:8000/', textContent: 'http://localhost:8000/' }),
      '.');
  }

  // ---- Offline: a service worker keeps the site. A newer release found
  // on an earlier visit takes over at the start of a later one, before the
  // first answer, never in the middle of a game.
  async function keepSiteOffline() {
    const registration = await navigator.serviceWorker.register('sw.js');
    const waiting = registration.waiting;
    if (!waiting || !navigator.serviceWorker.controller) return;
    waiting.addEventListener('statechange', () => {
      if (waiting.state === 'activated' && answers === 0) location.reload();
    });
    waiting.postMessage('take-over');
  }

  playAgain.addEventListener('click', play);
  if (location.protocol === 'file:') {
    explainServing();
  } else {
    if ('serviceWorker' in navigator) {
      keepSiteOffline().catch((error) => console.warn('No offline copy:', error));
    }
    play();
  }
})();
