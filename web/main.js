// @ts-check
// The page's game: the page's own console (page_console.js), handed to the
// game's WebAssembly module as its terminal (game_terminal.js), and the
// parts around it, each started here and each with its end: the typing
// field, the pad, the narrator, the fit and the language menu. When the
// game ends the page says so and offers a fresh run, a fresh module
// instance with a fresh seed. The page's words and the game are in the
// player's language (language.js); a language chosen in the menu starts a
// fresh run in it. The site's script (site.js) starts it with the game's
// module factory, its compiled code and how to fetch the page's words.

import {
  chooseFit, estimatedCellPerFontPixel, fitToScreen, largestFont, layoutFor, smallestFont, widestColumns,
} from './fit.js';
import { inputQueue } from './input_queue.js';
import { playerLanguage, saveLanguage } from './language.js';
import { narrator } from './narrator.js';
import { screenTerminal } from './game_terminal.js';
import { keepSiteOffline } from './offline.js';
import { padKeys } from './pad.js';
import { pageConsole } from './page_console.js';
import { translatePage, translator } from './page_text.js';
import { typingField } from './typing.js';

/**
 * What a run of the game needs from the game's build.
 * @typedef {object} GameParts
 * @property {import('./tallyquibble.js').CreateTallyquibble} createTallyquibble the game's module factory
 * @property {Promise<WebAssembly.Module>} gameCode the game's code, compiled once for every run
 * @property {(tag: string) => Promise<import('./page_text.js').Catalog | null>} [pageWords]
 *   the page's words in the language of a tag, none when they cannot be had
 */

/** @typedef {{ activate(): void, dispose(): void }} Part */

/** @param {string} id */
const element = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/**
 * The console's first size, about the one the fit will give it, so that the
 * fit seldom draws it again and the page never starts wider than the
 * screen (a phone would zoom it out): the room page.css keeps for it is as
 * wide as the fit will make it. On a touch screen held upright that width
 * decides the columns too; elsewhere it is 80 columns wide. With no room
 * laid out or no estimate of a cell, at its widest.
 * @param {{ touch: boolean, width: number, height: number, roomWidth: number,
 *   cell: { width: number, height: number } | null }} screen the window's size, the room's width, a cell per px of text
 */
export function firstConsoleSize({ touch, width, height, roomWidth, cell }) {
  if (roomWidth <= 0 || !cell) return { columns: widestColumns, fontSize: 16 };
  if (layoutFor(touch, width, height) === 'under') return chooseFit({ width: roomWidth, height: Infinity }, cell);
  const size = Math.floor((roomWidth / (widestColumns * cell.width)) * 4) / 4;
  return { columns: widestColumns, fontSize: Math.min(largestFont, Math.max(smallestFont, size)) };
}

/**
 * The console, at its first size, its field described.
 * @param {HTMLElement} host
 * @param {MediaQueryList} touch
 * @param {import('./page_text.js').Words} words
 */
function makeConsole(host, touch, words) {
  const screen = pageConsole(host, firstConsoleSize({
    touch: touch.matches, width: window.innerWidth, height: window.innerHeight,
    roomWidth: host.getBoundingClientRect().width, cell: estimatedCellPerFontPixel(document.documentElement),
  }));
  for (const [name, value] of [['autocapitalize', 'off'], ['autocomplete', 'off'],
    ['autocorrect', 'off'], ['spellcheck', 'false'], ['enterkeyhint', 'done'],
    // TRANSLATORS: the console's field, where the player types, for screen readers.
    ['aria-label', words.pageText('Your answer')], ['aria-describedby', 'how-to-play']]) {
    screen.field.setAttribute(name, value);
  }
  return screen;
}

/**
 * A press on the console gives its field the focus, but for a press that
 * selected some of its text: that stays selected, to be copied. The notice
 * goes the moment it is pressed, before a click could find it gone.
 * @param {import('./page_console.js').PageConsole} screen
 * @param {HTMLElement} host
 * @returns {Part}
 */
function focusOnPress(screen, host) {
  const notice = element('click-to-play');
  const keyboard = element('show-keyboard');
  const focusUnlessSelected = () => {
    if (!screen.hasSelection()) screen.focus();
  };
  /** @param {Event} event */
  const pressNotice = (event) => {
    event.preventDefault();
    screen.focus();
  };
  const focus = () => screen.focus();
  return {
    activate() {
      host.addEventListener('click', focusUnlessSelected);
      notice.addEventListener('mousedown', pressNotice);
      keyboard.addEventListener('click', focus);
    },
    dispose() {
      host.removeEventListener('click', focusUnlessSelected);
      notice.removeEventListener('mousedown', pressNotice);
      keyboard.removeEventListener('click', focus);
    },
  };
}

/**
 * The language menu, a part of the page: a choice is kept on the device and
 * handed to `chosen`. The choice it makes wins over the address's ?lang=,
 * which goes from the address, so a reload keeps the choice.
 * @param {HTMLSelectElement} menu
 * @param {() => string} shown the page's language now
 * @param {() => void} chosen
 * @returns {Part}
 */
function languageMenu(menu, shown, chosen) {
  const choose = () => {
    saveLanguage(menu.value);
    const address = new URL(window.location.href);
    if (address.searchParams.has('lang')) {
      address.searchParams.delete('lang');
      window.history.replaceState(window.history.state, '', address);
    }
    chosen();
  };
  return {
    activate() {
      menu.value = shown();
      menu.addEventListener('change', choose);
    },
    dispose() {
      menu.removeEventListener('change', choose);
    },
  };
}

/**
 * The terminal of one run, cut off once another run has begun: the game
 * left behind writes nothing, and waits for ever on a promise nothing
 * holds, so that it goes with its module.
 * @param {Required<import('./tallyquibble.js').GameTerminal>} terminal
 * @param {() => boolean} current
 * @returns {Required<import('./tallyquibble.js').GameTerminal>}
 */
function heldToRun(terminal, current) {
  return {
    takesEscapes: terminal.takesEscapes,
    write(bytes) {
      if (current()) terminal.write(bytes);
    },
    byte(kind, waitMs) {
      return current() ? terminal.byte(kind, waitMs) : new Promise(() => {});
    },
    echo(bytes, lineEnded) {
      if (current()) terminal.echo(bytes, lineEnded);
    },
  };
}

const nextTask = () => new Promise((resolve) => { setTimeout(resolve); });

/** @param {any} error */
function exitStatus(error) {
  if (error && error.name === 'ExitStatus') return error.status;
  throw error;
}

/**
 * The compiled catalog of the language the game picked, which the site
 * carries beside the game; nothing when it cannot be had.
 * @param {string} name
 */
async function fetchCatalog(name) {
  const response = await fetch(`catalog-${name}.mo`);
  return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
}

/**
 * The page's words in each language, each fetched the first time it is
 * wanted and then known; English's are the page's own. What cannot be had
 * is English, said once in the console.
 * @param {(tag: string) => Promise<import('./page_text.js').Catalog | null>} fetchWords
 */
function wordsByLanguage(fetchWords) {
  /** @type {Map<string, import('./page_text.js').Words>} */
  const known = new Map([['en', translator()]]);
  return {
    /** @param {string} tag */
    known: (tag) => known.get(tag),
    /** @param {string} tag */
    async fetch(tag) {
      if (!known.has(tag)) {
        const catalog = await fetchWords(tag).catch((error) => {
          console.warn(`No page words for ${tag}:`, error);
          return null;
        });
        known.set(tag, translator(catalog ?? {}));
      }
      return /** @type {import('./page_text.js').Words} */ (known.get(tag));
    },
  };
}

/**
 * Makes the console and its parts, then starts a first game; done once it
 * is asked for. Gives what ends the page's parts.
 * @param {GameParts} parts
 */
export async function startPage({ createTallyquibble, gameCode, pageWords = async () => null }) {
  const host = element('terminal');
  const gameState = element('game-state');
  const playAgain = element('play-again');
  const touch = window.matchMedia('(pointer: coarse)');
  const wordsIn = wordsByLanguage(pageWords);
  let language = playerLanguage();
  let words = await wordsIn.fetch(language.page);
  translatePage(document, words, language.page);
  const screen = makeConsole(host, touch, words);
  // Each run reads a queue of its own: a run left behind takes no key.
  let queue = inputQueue();
  /** @param {string} text */
  const send = (text) => queue.push(text);
  const tell = narrator(element('spoken'));
  const fit = fitToScreen(screen, touch);
  const pad = padKeys(element('pad'), send);
  /** @type {Part[]} */
  const parts = [
    typingField({ field: screen.field, screen: screen.screen, composing: element('composing'),
      hasSelection: screen.hasSelection, send }),
    pad,
    focusOnPress(screen, host),
    tell,
    fit,
    languageMenu(/** @type {HTMLSelectElement} */ (element('language')), () => language.page, () => {
      const wanted = playerLanguage();
      const known = wordsIn.known(wanted.page);
      if (known) speak(wanted, known);
      else wordsIn.fetch(wanted.page).then((fetched) => speak(wanted, fetched));
    }),
  ];
  let answers = 0;
  let runs = 0;
  let offlineAsked = false;
  // What shows the pad the side keys of the run's game, once it has taken
  // up its language: at its first wait.
  /** @type {(() => void) | null} */
  let showSideKeys = null;

  /**
   * The page in a language the menu chose, and a fresh run in it, unless
   * another was chosen while its words were fetched.
   * @param {ReturnType<typeof playerLanguage>} chosen
   * @param {import('./page_text.js').Words} chosenWords
   */
  function speak(chosen, chosenWords) {
    if (playerLanguage().page !== chosen.page) return;
    language = chosen;
    words = chosenWords;
    translatePage(document, words, language.page);
    screen.field.setAttribute('aria-label', words.pageText('Your answer'));
    play();
  }

  // What the game waits for, for the pad, the name hint and the narrator:
  // "key", "pause", "line", or nothing while it runs.
  /** @param {import('./tallyquibble.js').WaitKind | null} kind */
  function waitingFor(kind) {
    if (kind) document.body.dataset.wait = kind;
    else delete document.body.dataset.wait;
    if (kind && showSideKeys) {
      showSideKeys();
      showSideKeys = null;
    }
    // The offline copy is asked for at the first game's first wait, once
    // the title is drawn: its downloads and its worker's start never compete
    // with the first frames on a slow phone. That is still before the first
    // answer, so a newer release may take over then.
    if (kind && !offlineAsked && 'serviceWorker' in navigator) {
      offlineAsked = true;
      keepSiteOffline(() => answers === 0).catch((error) => console.warn('No offline copy:', error));
    }
  }

  /** @param {import('./tallyquibble.js').WaitKind} kind */
  function answered(kind) {
    answers += 1;
    // On a touch screen the phone's keyboard goes away once the name is in.
    if (kind === 'line' && touch.matches) screen.blur();
  }

  /**
   * A fresh instance of the game's module, whose code the page compiled as
   * it loaded, in the player's language.
   * @param {() => boolean} current whether its run is still the page's
   */
  function loadGame(current) {
    /** @type {(error: any) => void} */
    let failedToLoad = () => {};
    const loadFailure = new Promise((resolve, reject) => { failedToLoad = reject; });
    return Promise.race([loadFailure, createTallyquibble({
      gameTerminal: heldToRun(screenTerminal({ screen, queue, tell, waitingFor, answered }), current),
      gameLanguages: language.game,
      gameCatalog: fetchCatalog,
      gameBanner: (/** @type {string} */ banner) => tell.useBanner(banner),
      instantiateWasm(imports, receive) {
        gameCode.then((code) => WebAssembly.instantiate(code, imports))
          .then((instance) => receive(instance), failedToLoad);
        return {};
      },
    })]);
  }

  async function play() {
    runs += 1;
    const run = runs;
    const current = () => run === runs;
    queue = inputQueue();
    tell.reset();
    answers = 0;
    screen.reset();
    // What the running game was asked to speak, for whoever looks into the page.
    host.dataset.gameLanguages = language.game.join(':');
    gameState.textContent = words.pageText('Loading…');
    document.body.classList.remove('running');
    waitingFor(null);
    playAgain.hidden = true;
    // On a touch screen focus would bring up the phone's keyboard, which only
    // a name needs.
    if (!touch.matches) screen.focus();
    try {
      const game = await loadGame(current);
      if (!current()) return;
      // The game's own answer of a character's cells; its banner comes as
      // it starts (gameBanner).
      screen.useCells(game._tallyquibble_cells_of);
      showSideKeys = () => {
        const keys = game._tallyquibble_side_keys();
        pad.useSideKeys(String.fromCharCode(keys >> 8), String.fromCharCode(keys & 0xff));
      };
      gameState.textContent = '';
      document.body.classList.add('running');
      await game.ccall('main', 'number', [], [], { async: true }).catch(exitStatus);
      if (!current()) return;
      gameState.textContent = words.pageText('The game has ended.');
    } catch (error) {
      if (!current()) return;
      gameState.textContent = words.pageText('The game stopped with an error.');
      console.error(error);
    }
    document.body.classList.remove('running');
    waitingFor(null);
    playAgain.hidden = false;
    playAgain.focus();
  }

  // The console made, its parts started (the fit lays the page out), and
  // the first game begun, each in a task of its own: a slow phone's browser
  // may paint and answer between them.
  await nextTask();
  for (const part of parts) part.activate();
  playAgain.addEventListener('click', play);
  await nextTask();
  play();
  return () => {
    playAgain.removeEventListener('click', play);
    for (const part of parts) part.dispose();
  };
}
