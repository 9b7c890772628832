// @ts-check
// The page's game: an xterm.js terminal that behaves as the Linux terminal
// does for the game, handed to the game's WebAssembly module (each concern
// in a module of its own: game_terminal.js says what the game is handed).
// When the game ends the page says so and offers a fresh run, a fresh
// module instance with a fresh seed. The site's script (site.js) starts it
// with xterm.js, the game's module factory and its compiled code.

import { bannerLines } from './banner.js';
import { screenTerminal } from './game_terminal.js';
import { chooseFit, estimatedCellPerFontPixel, fitToScreen, layoutFor, rows, widestColumns } from './fit.js';
import { inputQueue } from './input_queue.js';
import { narrator } from './narrator.js';
import { keepSiteOffline } from './offline.js';
import { listenToPad } from './pad.js';
import { listenForTyping } from './typing.js';

/**
 * What a run of the game needs from the game's build.
 * @typedef {object} GameParts
 * @property {typeof import('@xterm/xterm').Terminal} Terminal xterm.js's terminal
 * @property {import('./tallyquibble.js').CreateTallyquibble} createTallyquibble the game's module factory
 * @property {Promise<WebAssembly.Module>} gameCode the game's code, compiled once for every run
 */

/** @param {string} id */
const element = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/**
 * Makes the terminal and fits it, then, in a later task (the browser may
 * paint and answer between), starts a first game; done once it is asked for.
 * @param {GameParts} parts
 */
export async function startPage({ Terminal, createTallyquibble, gameCode }) {
  const host = element('terminal');
  const gameState = element('game-state');
  const playAgain = element('play-again');
  const touch = window.matchMedia('(pointer: coarse)');

  // Made at about the size the fit will give it, so that the fit seldom
  // draws it again: on a touch screen held upright the width decides, and
  // the room page.css keeps for the terminal is that width; elsewhere, and
  // with no room laid out, at its widest.
  const room = host.getBoundingClientRect();
  const upright = layoutFor(touch.matches, window.innerWidth, window.innerHeight) === 'under';
  const first = upright && room.width > 0
    ? chooseFit({ width: room.width, height: Infinity }, estimatedCellPerFontPixel)
    : { columns: widestColumns, fontSize: 16 };
  const term = new Terminal({
    cols: first.columns,
    rows,
    convertEol: true,  // the game ends lines with \n, as on a terminal
    cursorBlink: false,
    // xterm.js's own reading of rows drops text that comes without a key
    // press and announces borders and "too much output"; the narrator tells
    // a screen reader what the game says instead.
    screenReaderMode: false,
    // The game clears the screen for every page and never scrolls back.
    scrollback: 0,
    // The game's colours as the Windows console shows them: its blue and its
    // bright yellow.
    theme: { background: '#000080', foreground: '#c0c0c0', cursor: '#ffff00', blue: '#000080', brightYellow: '#ffff00' },
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    fontSize: first.fontSize,
  });
  term.open(host);
  const field = /** @type {HTMLTextAreaElement} */ (term.textarea);
  for (const [name, value] of [['autocapitalize', 'off'], ['autocomplete', 'off'],
    ['autocorrect', 'off'], ['spellcheck', 'false'], ['enterkeyhint', 'done'],
    ['aria-label', 'Your answer'], ['aria-describedby', 'how-to-play']]) {
    field.setAttribute(name, value);
  }

  const queue = inputQueue();
  const tell = narrator(element('spoken'), bannerLines);
  let answers = 0;

  listenForTyping(term, host, element('composing'), queue.push);
  listenToPad(element('pad'), queue.push);
  element('show-keyboard').addEventListener('click', () => term.focus());
  // The notice goes the moment the terminal has focus: it takes the press
  // itself, before a click could find it gone.
  element('click-to-play').addEventListener('mousedown', (event) => {
    event.preventDefault();
    term.focus();
  });
  host.addEventListener('click', () => term.focus());

  let offlineAsked = false;

  // What the game waits for, for the pad, the name hint and the narrator:
  // "key", "pause", "line", or nothing while it runs.
  /** @param {import('./game_terminal.js').WaitKind | null} kind */
  function waitingFor(kind) {
    if (kind) document.body.dataset.wait = kind;
    else delete document.body.dataset.wait;
    // The offline copy is asked for at the first game's first wait, once
    // the title is drawn: its downloads and its worker's start never compete
    // with the first frames on a slow phone. That is still before the first
    // answer, so a newer release may take over then.
    if (kind && !offlineAsked && 'serviceWorker' in navigator) {
      offlineAsked = true;
      keepSiteOffline(() => answers === 0).catch((error) => console.warn('No offline copy:', error));
    }
  }

  /** @param {import('./game_terminal.js').WaitKind} kind */
  function answered(kind) {
    answers += 1;
    // On a touch screen the phone's keyboard goes away once the name is in.
    if (kind === 'line' && touch.matches) term.blur();
  }

  fitToScreen(term, host, touch)();

  /** @param {any} error */
  function exitStatus(error) {
    if (error && error.name === 'ExitStatus') return error.status;
    throw error;
  }

  async function play() {
    queue.clear();
    tell.reset();
    answers = 0;
    term.reset();
    gameState.textContent = 'Loading…';
    playAgain.hidden = true;
    // On a touch screen focus would bring up the phone's keyboard, which only
    // a name needs.
    if (!touch.matches) term.focus();
    try {
      /** @type {(error: any) => void} */
      let failedToLoad = () => {};
      const loadFailure = new Promise((resolve, reject) => { failedToLoad = reject; });
      const game = await Promise.race([loadFailure, createTallyquibble({
        gameTerminal: screenTerminal({ term, queue, tell, waitingFor, answered }),
        // The module the page compiled as it loaded, for this run's instance.
        /**
         * @param {WebAssembly.Imports} imports
         * @param {(instance: WebAssembly.Instance) => void} receive
         */
        instantiateWasm(imports, receive) {
          gameCode.then((code) => WebAssembly.instantiate(code, imports))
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

  playAgain.addEventListener('click', play);
  await new Promise((resolve) => { setTimeout(resolve); });
  play();
}
