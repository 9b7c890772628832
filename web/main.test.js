// The page's game, started on the page's own markup under a small DOM with
// stand-ins for what the site's script gives it: the game's module factory
// (whose game is a script each test writes, played through the terminal the
// page hands it, and whose answers of cells and banner are the test's) and
// the game's compiled code. A run: the console made and fitted, keys and
// taps reaching the game, the waits shown, the end, a fresh game, failures
// said, the focus, and the offline copy's update at a game's start.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { catalogOf } from './po_catalog.js';
import { openPage } from '../tests/web/page_dom.mjs';

const site = fs.mkdtempSync(path.join(os.tmpdir(), 'page-modules-'));
after(() => fs.rmSync(site, { recursive: true, force: true }));
const web = new URL('.', import.meta.url);
for (const file of fs.readdirSync(web)) {
  if (file.endsWith('.js') && !file.endsWith('.test.js')) fs.copyFileSync(new URL(file, web), path.join(site, file));
}
fs.writeFileSync(path.join(site, 'package.json'), '{ "type": "module" }\n');

const encoder = new TextEncoder();
// The game's code as the page compiles it: an empty WebAssembly module,
// compiled before any page starts, so that the page's run waits on nothing
// but its own promises.
const gameCode = await WebAssembly.compile(Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00));

/**
 * Waits, an event-loop turn at a time, for something the page does.
 * @param {() => boolean} done
 * @param {string} what
 */
async function until(done, what) {
  for (let turn = 0; turn < 500; turn += 1) {
    if (done()) return;
    await new Promise((resolve) => setImmediate(resolve));
  }
  throw new Error(`the page never got to: ${what}`);
}

// The layout a browser would give the console: a cell 0.6 by 1.2 px per px
// of the text size the page set, for the columns its rows are drawn with.
/** @param {any} window */
function layConsoles(window) {
  /** @param {HTMLElement} screen @param {number} perCell @param {number} cells */
  const size = (screen, perCell, cells) =>
    perCell * cells * Number.parseFloat(/** @type {HTMLElement} */ (screen.parentElement).style.getPropertyValue('--font-size'));
  for (const [name, perCell, cells] of /** @type {[string, number, (screen: HTMLElement) => number][]} */ ([
    ['offsetWidth', 0.6, (screen) => String(screen.firstElementChild?.textContent).length],
    ['offsetHeight', 1.2, (screen) => screen.children.length]])) {
    Object.defineProperty(window.HTMLElement.prototype, name, {
      configurable: true,
      /** @this {HTMLElement} */
      get() {
        return this.classList.contains('screen') ? size(this, perCell, cells(this)) : 0;
      },
    });
  }
}

/** @typedef {{ rows: string[], fontSize: string, field: HTMLTextAreaElement }} ConsoleSeen */

/** @typedef {(terminal: any, run: number) => Promise<unknown>} Play */

let starts = 0;
/**
 * Starts the page: the entry imported afresh on a new page whose game, run
 * after run, is `play(terminal, run)`. `code` is the game's compiled code
 * (a rejected promise: it failed to load); `touch` whether the screen is
 * one; `serviceWorker` the browser's, if it has one; `viewport` the
 * window's size; `room` the size the style keeps for the terminal.
 * `languages` are the browser's; `pageWords` fetches the page's words
 * (by default none: English).
 * @param {{ play: Play, code?: Promise<WebAssembly.Module>, touch?: boolean, serviceWorker?: object,
 *   viewport?: { width: number, height: number }, room?: { width: number, height: number },
 *   languages?: string[], pageWords?: (tag: string) => Promise<Record<string, string> | null> }} setting
 */
async function startPage({ play, code = Promise.resolve(gameCode), touch = false, serviceWorker,
  viewport = { width: 1000, height: 726 }, room, languages, pageWords }) {
  const page = openPage();
  if (languages) Object.defineProperty(page.window.navigator, 'languages', { value: languages, configurable: true });
  // A desk's screen of 1000 by 726 px, all of it the terminal's, unless
  // the test gives another.
  page.setViewport(viewport);
  // The room the page's style keeps for the terminal before it is made.
  if (room) page.byId('terminal').getBoundingClientRect = () => page.window.DOMRect.fromRect(room);
  page.find('main').setAttribute('style', 'padding: 0px; row-gap: 0px');
  const box = page.byId('terminal-box');
  layConsoles(page.window);
  page.lay(box, { width: () => /** @type {HTMLElement | null} */ (box.querySelector('.screen'))?.offsetWidth ?? 0 });
  let reloads = 0;
  Object.defineProperty(globalThis, 'location', { value: { reload: () => { reloads += 1; } }, configurable: true });
  /** @type {any[]} */
  const runs = [];
  /** @type {(string | null)[]} what the page said as each run began to load */
  const loadingStates = [];
  /** @type {unknown[][]} */
  const logged = [];
  const { window } = page;
  code.catch(() => {});
  window.matchMedia = () => Object.assign(new EventTarget(), { matches: touch });
  if (serviceWorker) Object.defineProperty(window.navigator, 'serviceWorker', { value: serviceWorker });
  // As Emscripten's factory does: the module is ready once the page's
  // instantiateWasm hands it the instance; main, a function that waits for
  // keys, must be called with async.
  const createTallyquibble = async (/** @type {any} */ settings) => {
    const run = runs.length + 1;
    runs.push(settings);
    loadingStates.push(page.byId('game-state').textContent);
    const instance = await new Promise((resolve) => settings.instantiateWasm({}, resolve));
    if (!(instance instanceof WebAssembly.Instance)) throw new Error('no instance');
    return {
      /**
       * @param {string} name
       * @param {string} returns
       * @param {string[]} types
       * @param {unknown[]} args
       * @param {{ async?: boolean }} [options]
       */
      ccall(name, returns, types, args, options) {
        if (name !== 'main' || !options || options.async !== true) throw new Error('main is called with async');
        // As the game starts it hands over its banner, one line here.
        settings.gameBanner?.('* BANNER *\n');
        return play(settings.gameTerminal, run);
      },
      // The game's answer: a CJK ideograph takes two cells.
      _tallyquibble_cells_of: (/** @type {number} */ code) => (code >= 0x4e00 && code <= 0x9fff ? 2 : 1),
      // The side keys: German's g and u in a German game, else e and o.
      _tallyquibble_side_keys: () => (settings.gameLanguages?.[0] === 'de' ? 0x6775 : 0x656f),
      UTF8ToString: () => '',
    };
  };
  const realError = console.error;
  console.error = (...args) => logged.push(args);
  starts += 1;
  const { startPage: start } = await import(`${pathToFileURL(path.join(site, 'main.js')).href}?start=${starts}`);
  const dispose = await start({ createTallyquibble, gameCode: code, pageWords });
  const host = page.byId('terminal');
  const field = /** @type {HTMLTextAreaElement} */ (host.querySelector('textarea'));
  return {
    page,
    field,
    dispose,
    /** The console's rows, trailing blanks off. */
    rows: () => [...host.querySelectorAll('.row')].map((row) => String(row.textContent).trimEnd()),
    fontSize: () => host.style.getPropertyValue('--font-size'),
    runs,
    loadingStates,
    logged,
    byId: page.byId,
    state: () => page.byId('game-state').textContent,
    waitsFor: () => page.document.body.dataset.wait,
    get reloads() {
      return reloads;
    },
    /**
     * A key pressed in the terminal's field.
     * @param {string} key
     */
    press(key) {
      field.dispatchEvent(new window.KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    },
    /** @param {string} selector */
    tap(selector) {
      page.find(selector).dispatchEvent(new window.MouseEvent('click', { bubbles: true }));
    },
    // Not before the game has loaded (or failed to): a page closed under a
    // loading game would hear of it later.
    async close() {
      try {
        await until(() => page.byId('game-state').textContent !== 'Loading…', 'the game loaded');
      } finally {
        console.error = realError;
        await page.close();
      }
    },
  };
}

// A game that asks for keys, a name and a pause as the test says and tells
// the test what it read. Each step: [kind, what it writes first].
/**
 * @param {[import('./game_terminal.js').WaitKind, string][]} steps
 * @param {{ ending?: (run: number) => unknown }} [options]
 */
function scriptedGame(steps, { ending = () => 0 } = {}) {
  /** @type {string[]} */
  const read = [];
  /** @type {Play} */
  const play = async (terminal, run) => {
    for (const [kind, text] of steps) {
      terminal.write(encoder.encode(text));
      if (kind === 'line') {
        // A line as the game reads one, each key echoed and Enter its end
        // and answer; bounded: a page whose reads never wait must not spin here.
        /** @type {number[]} */
        const line = [];
        for (let byte = await terminal.byte('line'); byte !== 0x0d; byte = await terminal.byte('line')) {
          if (line.length === 64) throw new Error('a line of 64 keys and no end');
          line.push(byte);
          terminal.echo(Uint8Array.of(byte), false);
        }
        terminal.echo(encoder.encode('\n'), true);
        read.push(new TextDecoder().decode(Uint8Array.from(line)));
      } else {
        read.push(String.fromCharCode(await terminal.byte(kind)));
      }
    }
    return ending(run);
  };
  return { play, read };
}

test('main: the console is made for the game in its place, its field described, drawn with the game\'s cells', async () => {
  const game = scriptedGame([['key', 'Pick 中: ']]);
  const page = await startPage({ play: game.play });
  try {
    await until(() => page.waitsFor() === 'key', 'the wait for a key');
    const rows = page.rows();
    assert.equal(rows.length, 25);
    assert.equal(rows[0], 'Pick 中:');
    // The ideograph takes the two cells the game says: a row of 80 cells
    // is 79 characters.
    assert.equal(String(page.byId('terminal').querySelector('.row')?.textContent).length, 79);
    const { field } = page;
    assert.deepEqual(Object.fromEntries(['autocapitalize', 'autocomplete', 'autocorrect', 'spellcheck', 'enterkeyhint',
      'aria-label', 'aria-describedby'].map((name) => [name, field.getAttribute(name)])), {
      autocapitalize: 'off', autocomplete: 'off', autocorrect: 'off', spellcheck: 'false', enterkeyhint: 'done',
      'aria-label': 'Your answer', 'aria-describedby': 'how-to-play',
    });
    // Fitted at once: a desk's layout, and the text the room allows, 1000
    // px for 80 columns of 0.6.
    assert.equal(page.page.document.body.dataset.layout, 'desk');
    assert.equal(page.fontSize(), '20.75px');
  } finally {
    await page.close();
  }
});

test('main: a game played by keys and taps, its waits shown and told, its end, and a fresh game', async () => {
  const game = scriptedGame([['key', 'Pick a key: '], ['pause', 'Press any key '], ['line', '\nYour name? ']]);
  const page = await startPage({ play: game.play });
  try {
    // Loading: the field has the focus, the offer of another game is hidden.
    assert.equal(page.state(), 'Loading…');
    assert.equal(page.byId('play-again').hidden, true);
    assert.equal(page.page.document.activeElement, page.field);

    await until(() => page.waitsFor() === 'key', 'the wait for a key');
    assert.equal(page.state(), '');
    assert.ok(page.page.document.body.classList.contains('running'));
    assert.deepEqual([...page.byId('spoken').children].map((p) => p.textContent), ['Pick a key:']);
    page.press('+');
    await until(() => game.read.length === 1, 'the key read');
    assert.deepEqual(game.read, ['+']);

    await until(() => page.waitsFor() === 'pause', 'the pause');
    page.tap('#continue');
    await until(() => game.read.length === 2, 'the pause ended');
    assert.deepEqual(game.read, ['+', ' ']);

    await until(() => page.waitsFor() === 'line', 'the wait for a name');
    for (const key of ['A', 'l', 'Enter']) page.press(key);
    await until(() => page.state() === 'The game has ended.', 'the end');
    assert.deepEqual(game.read, ['+', ' ', 'Al']);
    assert.equal(page.waitsFor(), undefined);
    assert.ok(!page.page.document.body.classList.contains('running'));
    assert.equal(page.byId('play-again').hidden, false);
    assert.equal(page.page.document.activeElement, page.byId('play-again'));

    // A key typed after the end is not the next game's; the next game starts
    // on a clean terminal and a silent region.
    page.press('7');
    page.tap('#play-again');
    assert.equal(page.state(), 'Loading…');
    assert.equal(page.byId('play-again').hidden, true);
    assert.deepEqual(page.rows().filter((row) => row !== ''), []);
    assert.equal(page.byId('spoken').children.length, 0);
    await until(() => page.waitsFor() === 'key', 'the second game\'s wait');
    assert.equal(page.runs.length, 2);
    page.press('-');
    await until(() => game.read.length === 4, 'the second game\'s key');
    assert.equal(game.read[3], '-');
  } finally {
    await page.close();
  }
});

/**
 * @type {{ name: string, ending?: () => unknown, code?: () => Promise<WebAssembly.Module>, state: string,
 *   logged: number }[]}
 */
const endingCases = [
  { name: 'a game that calls exit has ended', ending: () => Promise.reject(Object.assign(new Error('exit(0)'), { name: 'ExitStatus', status: 0 })),
    state: 'The game has ended.', logged: 0 },
  { name: 'a game that fails stopped with an error, which goes to the console', ending: () => Promise.reject(new Error('unreachable')),
    state: 'The game stopped with an error.', logged: 1 },
  { name: 'a game whose code failed to load stopped with an error', code: () => Promise.reject(new Error('404')),
    state: 'The game stopped with an error.', logged: 1 },
];

for (const { name, ending = () => 0, code, state, logged } of endingCases) {
  test(`main: ${name}, and another is offered`, async () => {
    const game = scriptedGame([], { ending });
    const page = await startPage({ play: game.play, ...(code ? { code: code() } : {}) });
    try {
      await until(() => !page.byId('play-again').hidden, 'the end');
      assert.equal(page.state(), state);
      assert.equal(page.logged.length, logged, String(page.logged));
      assert.equal(page.byId('play-again').hidden, false);
      assert.ok(!page.page.document.body.classList.contains('running'));
    } finally {
      await page.close();
    }
  });
}

test('main: at a desk a click anywhere on the terminal, or on the notice, gives it the focus', async () => {
  const page = await startPage({ play: scriptedGame([['key', '']]).play });
  try {
    const { field } = page;
    const { document, MouseEvent } = page.page.window;
    for (const [id, type] of [['terminal', 'click'], ['click-to-play', 'mousedown'], ['show-keyboard', 'click']]) {
      field.blur();
      const event = new MouseEvent(type, { bubbles: true, cancelable: true });
      page.byId(id).dispatchEvent(event);
      assert.equal(document.activeElement, field, id);
      // The notice goes at the press: no click may land on what was under it.
      assert.equal(event.defaultPrevented, id === 'click-to-play', id);
    }
  } finally {
    await page.close();
  }
});

const focusCases = [
  { name: 'at a desk the field keeps the focus once a name is in', touch: false, focused: true },
  { name: 'on a touch screen the phone\'s keyboard goes once a name is in, not after a key', touch: true, focused: false },
];

for (const { name, touch, focused } of focusCases) {
  test(`main: ${name}`, async () => {
    const game = scriptedGame([['key', ''], ['line', ''], ['key', '']]);
    const page = await startPage({ play: game.play, touch });
    try {
      const { field } = page;
      const { document } = page.page;
      // A touch screen gives the field no focus of itself: the keyboard
      // would cover the pad.
      assert.equal(document.activeElement === field, !touch);
      page.tap('#show-keyboard');
      await until(() => page.waitsFor() === 'key', 'the wait for a key');
      page.tap('#pad [data-key="3"]');
      await until(() => page.waitsFor() === 'line', 'the wait for a name');
      assert.equal(document.activeElement, field);
      for (const key of ['B', 'Enter']) page.press(key);
      await until(() => page.waitsFor() === 'key', 'the wait after the name');
      assert.deepEqual(game.read, ['3', 'B']);
      assert.equal(document.activeElement === field, focused);
    } finally {
      await page.close();
    }
  });
}

// The browser's service worker container with a newer release's worker
// waiting to take over, and the page's reload counted.
function updatedSite() {
  const worker = Object.assign(new EventTarget(), {
    state: 'installed',
    /** @type {unknown[]} */
    messages: [],
    /** @param {unknown} message */
    postMessage(message) {
      this.messages.push(message);
    },
  });
  return { worker, serviceWorker: { controller: {}, register: async () => ({ waiting: worker }) } };
}

const updateCases = [
  { name: 'a newer release takes over at a game\'s start: the untouched page reloads', answers: 0, replay: false, reloads: 1 },
  { name: 'a newer release waits while a game is under way', answers: 1, replay: false, reloads: 0 },
  { name: 'a newer release takes over at the start of the next game', answers: 1, replay: true, reloads: 1 },
];

for (const { name, answers, replay, reloads } of updateCases) {
  test(`main: ${name}`, async () => {
    const { serviceWorker, worker } = updatedSite();
    const game = scriptedGame([['key', ''], ['key', '']], { ending: (run) => (run === 1 ? 0 : new Promise(() => {})) });
    const page = await startPage({ play: game.play, serviceWorker });
    try {
      await until(() => worker.messages.length > 0, 'the worker told to take over');
      assert.deepEqual(worker.messages, ['take-over']);
      for (let i = 0; i < answers; i += 1) {
        await until(() => page.waitsFor() === 'key', 'a wait for a key');
        page.press('1');
        await until(() => game.read.length === i + 1, 'the key read');
      }
      if (replay) {
        page.press('2');
        await until(() => page.byId('play-again').hidden === false, 'the end');
        page.tap('#play-again');
        await until(() => page.waitsFor() === 'key', 'the next game\'s wait');
      }
      worker.state = 'activated';
      worker.dispatchEvent(new Event('statechange'));
      assert.equal(page.reloads, reloads);
    } finally {
      await page.close();
    }
  });
}

test('main: the offline copy is asked for once, at the first game\'s first wait, not while the title is drawn', async () => {
  /** @type {string[]} */
  const registered = [];
  const serviceWorker = {
    controller: null,
    register: async (/** @type {string} */ url) => {
      registered.push(url);
      return { waiting: null };
    },
  };
  /** @type {(value?: void) => void} */
  let drawTitle = () => {};
  const titleDrawn = new Promise(/** @param {(value?: void) => void} resolve */ (resolve) => { drawTitle = resolve; });
  const game = scriptedGame([['key', 'Pick: ']], { ending: () => 0 });
  /** @type {Play} */
  const play = async (terminal, run) => {
    if (run === 1) await titleDrawn;
    return game.play(terminal, run);
  };
  const page = await startPage({ play, serviceWorker });
  try {
    await until(() => page.runs.length === 1 && page.state() === '', 'the game under way');
    assert.deepEqual(registered, []);
    drawTitle();
    await until(() => page.waitsFor() === 'key', 'the first wait');
    assert.deepEqual(registered, ['sw.js']);
    page.press('1');
    await until(() => !page.byId('play-again').hidden, 'the end');
    page.tap('#play-again');
    await until(() => page.waitsFor() === 'key', 'the second game\'s wait');
    assert.deepEqual(registered, ['sw.js']);
  } finally {
    await page.close();
  }
});

// The console is made at about the size the fit gives it: on a touch
// screen held upright, the columns and text the kept room's width allows
// (cells of 0.6 by 1.17 px per px of text); elsewhere 80 columns in that
// width; with no room or no estimate, at its widest.
const firstSizeCases = [
  { name: 'upright on a touch screen, 396 px of room', touch: true, viewport: { width: 412, height: 823 },
    roomWidth: 396, made: { columns: 62, fontSize: 10.5 } },
  { name: 'upright on a touch screen, 344 px of room', touch: true, viewport: { width: 360, height: 640 },
    roomWidth: 344, made: { columns: 56, fontSize: 10 } },
  { name: 'sideways on a touch screen: 80 columns, never below the smallest text', touch: true,
    viewport: { width: 823, height: 412 }, roomWidth: 400, made: { columns: 80, fontSize: 10 } },
  { name: 'at a desk: 80 columns in the text the room was kept for', touch: false, viewport: { width: 1000, height: 726 },
    roomWidth: 958, made: { columns: 80, fontSize: 19.75 } },
  { name: 'on a huge screen: never above the largest text', touch: false, viewport: { width: 3000, height: 2000 },
    roomWidth: 2800, made: { columns: 80, fontSize: 26 } },
  { name: 'upright on a touch screen with no room laid out', touch: true, viewport: { width: 412, height: 823 },
    roomWidth: 0, made: { columns: 80, fontSize: 16 } },
  { name: 'upright on a touch screen before the style has come', touch: true, viewport: { width: 412, height: 823 },
    roomWidth: 396, cell: null, made: { columns: 80, fontSize: 16 } },
];

const { firstConsoleSize } = await import(pathToFileURL(path.join(site, 'main.js')).href);
for (const { name, touch, viewport, roomWidth, cell = { width: 0.6, height: 1.17 }, made } of firstSizeCases) {
  test(`main: the console's first size, ${name}`, () => {
    assert.deepEqual(firstConsoleSize({ touch, ...viewport, roomWidth, cell }), made);
  });
}

test('main: the game\'s banner is left out of what the narrator tells', async () => {
  const page = await startPage({ play: scriptedGame([['key', '* BANNER *\nPick: ']]).play });
  try {
    await until(() => page.waitsFor() === 'key', 'the wait for a key');
    assert.deepEqual([...page.byId('spoken').children].map((p) => p.textContent), ['Pick:']);
  } finally {
    await page.close();
  }
});

test('main: once the page\'s parts are ended, a click, a press on the notice and a tap do nothing', async () => {
  const game = scriptedGame([['key', '']]);
  const page = await startPage({ play: game.play });
  try {
    await until(() => page.waitsFor() === 'key', 'the wait for a key');
    page.dispose();
    const { document, MouseEvent } = page.page.window;
    for (const [id, type] of [['terminal', 'click'], ['click-to-play', 'mousedown'], ['show-keyboard', 'click']]) {
      page.field.blur();
      const event = new MouseEvent(type, { bubbles: true, cancelable: true });
      page.byId(id).dispatchEvent(event);
      assert.notEqual(document.activeElement, page.field, id);
      assert.equal(event.defaultPrevented, false, id);
    }
    page.tap('#pad [data-key="3"]');
    page.press('4');
    await new Promise((resolve) => setImmediate(resolve));
    assert.deepEqual(game.read, []);
  } finally {
    await page.close();
  }
});

const catalogs = Object.fromEntries(['de', 'ru'].map((tag) => [tag, catalogOf(fs.readFileSync(new URL(`po/${tag}.po`, web), 'utf8'))]));

/**
 * The page's words as the site serves them, each fetch recorded; a tag in
 * `held` waits until it is released, one in `missing` fails.
 * @param {{ held?: string[], missing?: string[] }} [setting]
 */
function wordsServer({ held = [], missing = [] } = {}) {
  /** @type {string[]} */
  const fetched = [];
  /** @type {Map<string, () => void>} */
  const releases = new Map();
  return {
    fetched,
    /** @param {string} tag */
    release: (tag) => releases.get(tag)?.(),
    /** @param {string} tag @returns {Promise<Record<string, string> | null>} */
    pageWords(tag) {
      fetched.push(tag);
      if (missing.includes(tag)) return Promise.reject(new Error(`words-${tag}.json: 404`));
      const words = catalogs[tag] ?? null;
      if (!held.includes(tag)) return Promise.resolve(words);
      return new Promise((resolve) => { releases.set(tag, () => resolve(words)); });
    },
  };
}

test('main: the game is told the browser\'s language; one chosen in the menu is kept and starts a fresh game in it once its words are in, with the keys', async () => {
  const game = scriptedGame([['key', 'Pick: '], ['key', 'Again: ']]);
  const server = wordsServer({ held: ['de'] });
  const page = await startPage({ play: game.play, languages: ['ru-RU', 'en'], pageWords: server.pageWords });
  try {
    const { document } = page.page;
    const menu = /** @type {HTMLSelectElement} */ (page.byId('language'));
    await until(() => page.waitsFor() === 'key', 'the wait for a key');
    // Only the player's language's words were fetched, before the game began.
    assert.deepEqual(server.fetched, ['ru']);
    assert.deepEqual(page.runs[0].gameLanguages, ['ru-RU', 'ru']);
    assert.equal(page.byId('terminal').dataset.gameLanguages, 'ru-RU:ru');
    assert.equal(document.documentElement.lang, 'ru');
    assert.equal(menu.value, 'ru');
    assert.equal(page.loadingStates[0], 'Загрузка…');
    assert.equal(page.byId('continue').textContent, 'Продолжить');
    assert.equal(page.field.getAttribute('aria-label'), 'Ваш ответ');
    page.press('+');
    await until(() => game.read.length === 1, 'the first key');

    // Chosen mid-game: while German's words are on their way the game
    // plays on in Russian; then a fresh run in German, the first cut off.
    menu.value = 'de';
    menu.dispatchEvent(new page.page.window.Event('change', { bubbles: true }));
    assert.equal(page.page.window.localStorage.getItem('tallyquibble.language'), 'de');
    await new Promise((resolve) => setImmediate(resolve));
    assert.deepEqual([page.runs.length, document.documentElement.lang, page.waitsFor()], [1, 'ru', 'key']);
    server.release('de');
    await until(() => page.runs.length === 2, 'the fresh run');
    assert.deepEqual(page.runs[1].gameLanguages, ['de']);
    assert.equal(document.documentElement.lang, 'de');
    assert.equal(page.loadingStates[1], 'Wird geladen …');
    assert.equal(page.byId('continue').textContent, 'Weiter');
    assert.equal(page.field.getAttribute('aria-label'), 'Deine Antwort');
    assert.equal(document.activeElement, page.field);
    await until(() => page.waitsFor() === 'key', 'the fresh game\'s wait');
    assert.deepEqual(page.rows().filter((row) => row !== ''), ['Pick:']);
    // The pad's side keys are the German game's.
    const sideKeys = () => [...page.byId('pad').querySelectorAll('button[data-side]')]
      .map((button) => `${/** @type {HTMLElement} */ (button).dataset.key}${button.textContent}`);
    assert.deepEqual(sideKeys(), ['gg', 'uu']);
    // The next key is the fresh game's alone.
    page.press('7');
    await until(() => game.read.length === 2, 'the fresh game\'s key');
    await until(() => page.rows()[0] === 'Pick: Again:', 'the fresh game\'s next wait');
    assert.deepEqual(game.read, ['+', '7']);
    assert.deepEqual(page.rows().filter((row) => row !== ''), ['Pick: Again:']);

    // Back to a language whose words are known: at once, fetched no more.
    menu.value = 'ru';
    menu.dispatchEvent(new page.page.window.Event('change', { bubbles: true }));
    assert.deepEqual([page.runs.length, document.documentElement.lang], [3, 'ru']);
    assert.deepEqual(server.fetched, ['ru', 'de']);
    await until(() => page.waitsFor() === 'key', 'the Russian run\'s wait');
    assert.deepEqual(sideKeys(), ['ee', 'oo']);
  } finally {
    await page.close();
  }
});

test('main: of two choices made while words are on their way the later is the page\'s; words that cannot be had are English', async () => {
  const game = scriptedGame([['key', 'Pick: '], ['key', 'Pick: '], ['key', 'Pick: ']]);
  const server = wordsServer({ held: ['de'], missing: ['fr'] });
  const page = await startPage({ play: game.play, pageWords: server.pageWords });
  /** @type {string[]} */
  const warned = [];
  const realWarn = console.warn;
  console.warn = (...args) => warned.push(args.join(' '));
  try {
    const { document } = page.page;
    const menu = /** @type {HTMLSelectElement} */ (page.byId('language'));
    await until(() => page.waitsFor() === 'key', 'the wait for a key');
    // English's words are the page's own: nothing fetched.
    assert.deepEqual(server.fetched, []);
    for (const tag of ['de', 'fr']) {
      menu.value = tag;
      menu.dispatchEvent(new page.page.window.Event('change', { bubbles: true }));
    }
    await until(() => page.runs.length === 2, 'the run in French');
    assert.deepEqual(page.runs[1].gameLanguages, ['fr']);
    assert.equal(page.loadingStates[1], 'Loading…');
    assert.equal(page.byId('continue').textContent, 'Continue');
    assert.ok(warned.some((warning) => warning.includes('fr')), warned.join('\n'));
    // German's words come in late: they change nothing.
    server.release('de');
    await until(() => page.waitsFor() === 'key', 'the French run\'s wait');
    await new Promise((resolve) => setImmediate(resolve));
    assert.deepEqual([page.runs.length, page.byId('continue').textContent], [2, 'Continue']);
  } finally {
    console.warn = realWarn;
    await page.close();
  }
});
