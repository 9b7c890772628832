// The page's parts where they reach into the page, in the page's own markup
// under a small DOM: what a tap on the pad sends, how the fit follows the
// room it is given and every resize, what the console's text field sends of
// keys, input methods and pastes, and what the live region tells; each part
// hears nothing once disposed; the page's words in English and translated. The layout a browser would compute is set by
// each test.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage } from '../tests/web/page_dom.mjs';
import { padKeys } from './pad.js';
import { estimatedCellPerFontPixel, fitToScreen } from './fit.js';
import { typingField } from './typing.js';
import { narrator } from './narrator.js';
import { pageConsole } from './page_console.js';
import fs from 'node:fs';
import { placedWords, translatePage, translator } from './page_text.js';
import { languages } from './language.js';
import { catalogOf, tagOfPoFile } from './po_catalog.js';

/** @param {(page: ReturnType<typeof openPage>) => void | Promise<void>} body */
async function onPage(body) {
  const page = openPage();
  try {
    await body(page);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
}

// --- The pad -------------------------------------------------------------

const tapCases = [
  { name: '⌫ sends Backspace', target: '#pad [data-key="Backspace"]', sent: ['\x7f'] },
  { name: '⏎ sends Enter', target: '#pad [data-key="Enter"]', sent: ['\r'] },
  { name: 'Continue sends a space', target: '#continue', sent: [' '] },
  { name: '× sends the operator *', target: '#pad [data-key="*"]', sent: ['*'] },
  { name: 'a digit sends itself', target: '#pad [data-key="7"]', sent: ['7'] },
  { name: 'the button that opens the keyboard is no key', target: '#show-keyboard', sent: [] },
  { name: 'a tap between the keys sends nothing', target: '#move-keys', sent: [] },
  { name: 'a tap on the name hint sends nothing', target: '#name-hint', sent: [] },
];

for (const { name, target, sent } of tapCases) {
  test(`pad: ${name}`, () => onPage((page) => {
    /** @type {string[]} */
    const taps = [];
    const pad = padKeys(page.byId('pad'), (text) => taps.push(text));
    pad.activate();
    page.find(target).dispatchEvent(new page.window.MouseEvent('click', { bubbles: true }));
    assert.deepEqual(taps, sent);
    pad.dispose();
    page.find(target).dispatchEvent(new page.window.MouseEvent('click', { bubbles: true }));
    assert.deepEqual(taps, sent);
  }));
}

// --- The fit ---------------------------------------------------------------

// A cell of the terminal is 0.6 px wide and 1.2 px high per px of text. The
// page's main has padding 10 (top), 12 (right), 20 (bottom), 8 (left) and a
// gap of 6 between its parts; the terminal's frame is 4 px wide, and the
// header 50 px high. So beside the cells go 24 px across (8 + 12 + 4) and
// 34 px down (10 + 20 + 4).
const cell = { width: 0.6, height: 1.2 };

// The page's console, made as the page makes it, at 80 columns of 16 px.
/** @param {ReturnType<typeof openPage>} page */
const consoleOn = (page) => pageConsole(page.byId('terminal'), { columns: 80, fontSize: 16 });

/** @typedef {{ width?: number, height?: number, shown?: boolean }} Layout */

/**
 * Lays the page out for a screen: the viewport, and the pad and status
 * below or beside the console (the pad hidden but on a touch screen).
 * @param {ReturnType<typeof openPage>} page
 * @param {import('./page_console.js').PageConsole} screen
 * @param {{ viewport: { width: number, height: number, clientWidth?: number }, pad?: Layout, status?: Layout }} layout
 */
function layOut(page, screen, { viewport, pad = { shown: false }, status = { height: 30 } }) {
  page.setViewport(viewport);
  page.find('main').setAttribute('style', 'padding: 10px 12px 20px 8px; row-gap: 6px');
  // The cells take what the console's columns and text size make.
  page.lay(screen.screen, {
    width: () => screen.columns * cell.width * screen.fontSize,
    height: () => screen.rows * cell.height * screen.fontSize,
  });
  page.lay(page.byId('terminal-box'), { width: () => screen.screen.offsetWidth + 4 });
  page.lay(page.find('header'), { height: 50 });
  page.lay(page.byId('pad'), pad);
  page.lay(page.byId('status'), status);
}

/**
 * A (pointer: coarse) query whose answer the test sets.
 * @param {boolean} matches
 * @returns {MediaQueryList}
 */
function touchQuery(matches) {
  return /** @type {any} */ (Object.assign(new EventTarget(), { matches }));
}

/**
 * @type {{ name: string, touch: boolean, viewport: { width: number, height: number, clientWidth?: number },
 *   pad?: Layout, layout: string, columns: number, fontSize: number }[]}
 */
const screenCases = [
  { name: 'a desk, the height decides: 726 - 34 - (50 + 6) - (30 + 6) = 600 px for 25 rows of 1.2, 20 px',
    touch: false, viewport: { width: 1000, height: 726 }, layout: 'desk', columns: 80, fontSize: 20 },
  { name: 'a desk, the width decides: of 719 px a scroll bar takes 15, 704 - 24 = 680 for 80 columns of 0.6, 14 px',
    touch: false, viewport: { width: 719, height: 900, clientWidth: 704 }, layout: 'desk', columns: 80, fontSize: 14 },
  { name: 'a tablet upright: the pad under the terminal, not the status, takes the height: 1000 - 34 - 56 - 506 = 404, 13.25 px',
    touch: true, viewport: { width: 800, height: 1000 }, pad: { width: 800, height: 500 }, layout: 'under',
    columns: 80, fontSize: 13.25 },
  { name: 'a phone sideways, the width decides: 900 - 24 - 300 (the pad) - 6 = 570 for 80 columns, 11.75 px',
    touch: true, viewport: { width: 900, height: 400 }, pad: { width: 300, height: 350 }, layout: 'side',
    columns: 80, fontSize: 11.75 },
  { name: 'a phone sideways, the height decides: 360 - 34 = 326, no header or pad below, 10.75 px',
    touch: true, viewport: { width: 1000, height: 360 }, pad: { width: 200, height: 300 }, layout: 'side',
    columns: 80, fontSize: 10.75 },
  { name: 'a narrow phone upright: 336 px wide, the narrowest grid of 56 columns at 10 px',
    touch: true, viewport: { width: 360, height: 740 }, pad: { width: 360, height: 300 }, layout: 'under',
    columns: 56, fontSize: 10 },
];

for (const { name, touch, viewport, pad, layout, columns, fontSize } of screenCases) {
  test(`fit: ${name}`, () => onPage((page) => {
    const screen = consoleOn(page);
    layOut(page, screen, { viewport, pad });
    fitToScreen(screen, touchQuery(touch)).fit();
    assert.equal(page.document.body.dataset.layout, layout);
    assert.deepEqual({ columns: screen.columns, rows: page.document.querySelectorAll('#terminal .row').length,
      fontSize: screen.fontSize, drawn: page.byId('terminal').style.getPropertyValue('--font-size') },
    { columns, rows: 25, fontSize, drawn: `${fontSize}px` });
  }));
}

test('fit: a resize or a turned screen refits once, at the next frame, and again at the next one, till disposed', () => onPage((page) => {
  const term = consoleOn(page);
  const touch = touchQuery(false);
  layOut(page, term, { viewport: { width: 1000, height: 726 } });
  const fit = fitToScreen(term, touch);
  fit.activate();
  assert.equal(term.fontSize, 20);

  // The window narrowed: two resize events in one frame, one fit.
  layOut(page, term, { viewport: { width: 719, height: 900, clientWidth: 704 } });
  page.window.dispatchEvent(new page.window.Event('resize'));
  page.window.dispatchEvent(new page.window.Event('resize'));
  assert.equal(term.fontSize, 20);
  assert.equal(page.framesAsked, 1);
  page.runFrames();
  assert.equal(term.fontSize, 14);

  // Now a touch screen, held upright: the pad goes under the terminal.
  /** @type {{ matches: boolean }} */ (touch).matches = true;
  layOut(page, term, { viewport: { width: 800, height: 1000 }, pad: { width: 800, height: 500 } });
  touch.dispatchEvent(new Event('change'));
  assert.equal(page.framesAsked, 1);
  page.runFrames();
  assert.equal(page.document.body.dataset.layout, 'under');
  assert.equal(term.fontSize, 13.25);

  // Turned sideways.
  layOut(page, term, { viewport: { width: 900, height: 400 }, pad: { width: 300, height: 350 } });
  page.window.dispatchEvent(new page.window.Event('resize'));
  assert.equal(page.framesAsked, 1);
  page.runFrames();
  assert.equal(page.document.body.dataset.layout, 'side');
  assert.equal(term.fontSize, 11.75);
  assert.equal(term.columns, 80);

  // Disposed: a resize is no longer followed.
  fit.dispose();
  layOut(page, term, { viewport: { width: 1000, height: 726 } });
  page.window.dispatchEvent(new page.window.Event('resize'));
  touch.dispatchEvent(new Event('change'));
  assert.equal(page.framesAsked, 0);
}));

test('fit: the first estimate of a cell is the style\'s, and none before the style has come', () => onPage((page) => {
  const root = page.document.documentElement;
  assert.equal(estimatedCellPerFontPixel(root), null);
  root.style.setProperty('--cell-width', '0.6');
  root.style.setProperty('--cell-height', '1.17');
  assert.deepEqual(estimatedCellPerFontPixel(root), { width: 0.6, height: 1.17 });
}));

// --- The typing field --------------------------------------------------------

// The console's text field and screen, as the page makes them, and what
// the typing part sends of them while it is active.
/**
 * @param {ReturnType<typeof openPage>} page
 * @param {{ selection?: boolean }} [options]
 */
function typingPage(page, { selection = false } = {}) {
  const screen = consoleOn(page);
  /** @type {string[]} */
  const sent = [];
  const typing = typingField({ field: screen.field, screen: screen.screen, composing: page.byId('composing'),
    hasSelection: () => selection, send: (text) => sent.push(text) });
  typing.activate();
  return { field: screen.field, screen: screen.screen, sent, typing };
}

// One event on the field. `typed` is the text the browser puts into the
// field before the event comes.
/** @typedef {[string, object?, string?]} FieldStep */
/**
 * @param {ReturnType<typeof openPage>} page
 * @param {HTMLTextAreaElement} field
 * @param {FieldStep} step
 * @returns {Event}
 */
function fieldEvent(page, field, [type, fields = {}, typed = '']) {
  field.value += typed;
  const init = { bubbles: true, cancelable: true, ...fields };
  if (type.startsWith('key')) return new page.window.KeyboardEvent(type, init);
  if (type.endsWith('input')) return new page.window.InputEvent(type, init);
  return page.event(type, fields);
}

/**
 * @type {{ name: string, field?: string, selection?: boolean, events: FieldStep[], sent: string[],
 *   prevented: boolean[], after?: string }[]}
 */
const typingCases = [
  { name: 'a printable key is sent at its press, and nothing else comes of it',
    events: [['keydown', { key: 'a' }], ['keypress', { key: 'a' }], ['keyup', { key: 'a' }]],
    sent: ['a'], prevented: [true, false, false] },
  { name: 'an arrow is its escape sequence', events: [['keydown', { key: 'ArrowLeft' }]], sent: ['\x1b[D'], prevented: [true] },
  { name: 'Enter sends what the field still holds, then Enter', field: 'Bo', events: [['keydown', { key: 'Enter' }]],
    sent: ['Bo', '\r'], prevented: [true] },
  { name: 'Enter on an empty field is Enter alone', events: [['keydown', { key: 'Enter' }]], sent: ['\r'], prevented: [true] },
  { name: 'a key pressed while an input method composes is the input method\'s',
    events: [['keydown', { key: 'a', isComposing: true }]], sent: [], prevented: [false] },
  { name: 'an input method\'s key (229) is the input method\'s',
    events: [['keydown', { key: 'a', keyCode: 229 }]], sent: [], prevented: [false] },
  { name: 'a key with Cmd stays the browser\'s', events: [['keydown', { key: 'v', metaKey: true }]], sent: [], prevented: [false] },
  { name: 'Tab moves the focus on', events: [['keydown', { key: 'Tab' }]], sent: [], prevented: [false] },
  { name: 'Ctrl-R reloads', events: [['keydown', { key: 'r', ctrlKey: true }]], sent: [], prevented: [false] },
  { name: 'Ctrl-V pastes: the key is the browser\'s, the text it pastes the game\'s',
    events: [['keydown', { key: 'v', ctrlKey: true }], ['paste', {}], ['input', { inputType: 'insertFromPaste' }, 'Zed']],
    sent: ['Zed'], prevented: [false, false, false] },
  { name: 'Ctrl-C copies what is selected', selection: true,
    events: [['keydown', { key: 'c', ctrlKey: true }]], sent: [], prevented: [false] },
  { name: 'Ctrl-C with nothing selected is the game\'s', events: [['keydown', { key: 'c', ctrlKey: true }]],
    sent: ['\x03'], prevented: [true] },
  { name: 'a phone keyboard\'s key (Unidentified) is sent as the text it puts in the field',
    events: [['keydown', { key: 'Unidentified' }], ['beforeinput', { inputType: 'insertText', data: 'k' }],
      ['input', { inputType: 'insertText', data: 'k' }, 'k']],
    sent: ['k'], prevented: [false, false, false] },
  { name: 'a phone keyboard\'s Backspace on the empty field is the game\'s',
    events: [['beforeinput', { inputType: 'deleteContentBackward' }]], sent: ['\x7f'], prevented: [true] },
  { name: 'a phone keyboard\'s Backspace on text still in the field deletes it there', field: 'ab',
    events: [['beforeinput', { inputType: 'deleteContentBackward' }]], sent: [], prevented: [false], after: 'ab' },
  { name: 'a phone keyboard\'s Enter (a line break) sends the field\'s text, then Enter', field: 'Al',
    events: [['beforeinput', { inputType: 'insertLineBreak' }]], sent: ['Al', '\r'], prevented: [true] },
  { name: 'a new paragraph is Enter too', field: 'Al',
    events: [['beforeinput', { inputType: 'insertParagraph' }]], sent: ['Al', '\r'], prevented: [true] },
  { name: 'each piece of text is sent once, as it comes',
    events: [['input', { inputType: 'insertText' }, 'é'], ['input', { inputType: 'insertText' }, 'x']],
    sent: ['é', 'x'], prevented: [false, false] },
  { name: 'an input that leaves the field empty sends nothing', events: [['input', { inputType: 'deleteContentBackward' }]],
    sent: [], prevented: [false] },
  { name: 'a paste is sent as it lands in the field, each CR LF or CR one Enter',
    events: [['paste', {}], ['input', { inputType: 'insertFromPaste' }, 'Ann\r\nBo\r']],
    sent: ['Ann\nBo\n'], prevented: [false, false] },
  { name: 'an input method\'s text is sent once it is committed, not while composed',
    events: [['compositionstart', { data: '' }], ['compositionupdate', { data: 'か' }, 'か'],
      ['input', { inputType: 'insertCompositionText', isComposing: true }], ['compositionend', { data: 'か' }]],
    sent: ['か'], prevented: [false, false, false, false] },
];

for (const { name, field: held = '', selection, events, sent, prevented, after = '' } of typingCases) {
  test(`typing: ${name}`, () => onPage((page) => {
    const { field, sent: texts } = typingPage(page, { selection });
    field.value = held;
    const cancelled = events.map((step) => {
      const event = fieldEvent(page, field, step);
      field.dispatchEvent(event);
      return event.defaultPrevented;
    });
    assert.deepEqual(texts, sent);
    assert.deepEqual(cancelled, prevented);
    assert.equal(field.value, after);
  }));
}

test('typing: what an input method holds is shown beside the terminal until it is committed', () => onPage((page) => {
  const { field, sent } = typingPage(page);
  const composing = page.byId('composing');
  field.dispatchEvent(fieldEvent(page, field, ['compositionupdate', { data: 'かな' }, 'かな']));
  field.dispatchEvent(fieldEvent(page, field, ['input', { isComposing: true }]));
  assert.equal(composing.textContent, 'かな');
  assert.equal(field.value, 'かな');
  field.dispatchEvent(fieldEvent(page, field, ['compositionupdate', { data: null }]));
  assert.equal(composing.textContent, '');
  field.dispatchEvent(fieldEvent(page, field, ['compositionend', { data: 'かな' }]));
  assert.equal(composing.textContent, '');
  assert.deepEqual(sent, ['かな']);
  assert.equal(field.value, '');
}));

test('typing: a key pressed on the screen (text of it selected) goes to the game, and the focus to the field', () => onPage((page) => {
  const { field, screen, sent } = typingPage(page);
  screen.focus();
  const press = new page.window.KeyboardEvent('keydown', { key: '2', bubbles: true, cancelable: true });
  screen.dispatchEvent(press);
  assert.deepEqual(sent, ['2']);
  assert.equal(press.defaultPrevented, true);
  assert.equal(page.document.activeElement, field);
}));

test('typing: Ctrl-C on the screen with text selected is the browser\'s copy, and the focus stays', () => onPage((page) => {
  const { screen, sent } = typingPage(page, { selection: true });
  screen.focus();
  const press = new page.window.KeyboardEvent('keydown', { key: 'c', ctrlKey: true, bubbles: true, cancelable: true });
  screen.dispatchEvent(press);
  assert.deepEqual(sent, []);
  assert.equal(press.defaultPrevented, false);
  assert.equal(page.document.activeElement, screen);
}));

test('typing: disposed, the field and the screen send nothing', () => onPage((page) => {
  const { field, screen, sent, typing } = typingPage(page);
  typing.dispose();
  for (const target of [field, screen]) {
    target.dispatchEvent(new page.window.KeyboardEvent('keydown', { key: 'a', bubbles: true, cancelable: true }));
  }
  field.value = 'x';
  field.dispatchEvent(new page.window.InputEvent('input', { bubbles: true }));
  assert.deepEqual(sent, []);
}));

// --- The live region ----------------------------------------------------------

const encoder = new TextEncoder();
/** @param {HTMLElement} region */
const paragraphs = (region) => [...region.querySelectorAll('p')].map((p) => p.textContent);

test('narrator: each wait tells what was written since in the live region, a line a paragraph', () => onPage((page) => {
  const region = page.byId('spoken');
  const tell = narrator(region);
  tell.written(encoder.encode('Player One, what is your name?\n\n'));
  tell.tell();
  assert.deepEqual(paragraphs(region), ['Player One, what is your name?']);
  tell.written(encoder.encode('Hello, Ann.\nPick a number: '));
  tell.tell();
  assert.deepEqual(paragraphs(region), ['Hello, Ann.', 'Pick a number:']);
  assert.equal(region.childNodes.length, 2);
}));

test('narrator: a wait with nothing new leaves the last telling in place', () => onPage((page) => {
  const region = page.byId('spoken');
  const tell = narrator(region);
  tell.written(encoder.encode('Pick a number: '));
  tell.tell();
  tell.written(encoder.encode('\x1b[2K\n'));
  tell.tell();
  assert.deepEqual(paragraphs(region), ['Pick a number:']);
}));

test('narrator: a reset (a new game) empties the region and forgets what was written', () => onPage((page) => {
  const region = page.byId('spoken');
  const tell = narrator(region);
  tell.written(encoder.encode('The game has ended.\n'));
  tell.tell();
  tell.written(encoder.encode('Unseen\n'));
  tell.reset();
  assert.deepEqual(paragraphs(region), []);
  tell.written(encoder.encode('9 lives\n'));
  tell.tell();
  assert.deepEqual(paragraphs(region), ['9 lives']);
}));

test('narrator: it speaks politely from activate, and disposed it is silent and empty', () => onPage((page) => {
  const region = page.byId('spoken');
  const tell = narrator(region);
  region.removeAttribute('aria-live');
  tell.activate();
  assert.equal(region.getAttribute('aria-live'), 'polite');
  tell.written(encoder.encode('Pick a number: '));
  tell.tell();
  tell.dispose();
  assert.equal(region.getAttribute('aria-live'), null);
  assert.deepEqual(paragraphs(region), []);
}));

test('narrator: the banner the game gives is left out', () => onPage((page) => {
  const region = page.byId('spoken');
  const tell = narrator(region);
  tell.useBanner('*****\n* TALLYQUIBBLE *\n*****\n');
  tell.written(encoder.encode('*****\n* TALLYQUIBBLE *\n*****\nHow many players?\n'));
  tell.tell();
  assert.deepEqual(paragraphs(region), ['How many players?']);
}));

// --- The page's words -------------------------------------------------------

test('words: in English the page is index.html\'s to the byte, the menu names its languages as language.js does', () => onPage((page) => {
  const before = page.document.documentElement.outerHTML;
  translatePage(page.document, translator(), 'en');
  assert.equal(page.document.documentElement.outerHTML.replace(' lang="en"', ''), before);
  assert.equal(page.document.documentElement.lang, 'en');
  const options = [...page.document.querySelectorAll('#language option')]
    .map((option) => ({ tag: option.getAttribute('value'), name: option.textContent, lang: option.getAttribute('lang') }));
  assert.deepEqual(options, languages.map(({ tag, name }) => ({ tag, name, lang: tag })));
}));

const catalogs = Object.fromEntries(fs.readdirSync(new URL('po/', import.meta.url)).filter((name) => name.endsWith('.po'))
  .map((name) => [tagOfPoFile(name), catalogOf(fs.readFileSync(new URL(`po/${name}`, import.meta.url), 'utf8'))]));

/** @type {{ lang: string, seen: Record<string, string> }[]} */
const translatedCases = [
  { lang: 'de', seen: { '#continue': 'Weiter', '#play-again': 'Noch einmal spielen', '#pad@aria-label': 'Tasten',
    '#pad [data-key="Enter"]@aria-label': 'Eingabe', '#language-label .label-text': 'Sprache',
    '#how-to-play .move': 'Ein Zug ist ein Rechenzeichen (+ - * /), gefolgt von einer Ziffer.' } },
  { lang: 'ja', seen: { '#click-to-play': 'クリックしてプレイ', '#terminal@aria-label': 'ゲームのコンソール',
    'meta[name="description"]@content': 'Tallyquibble：+ - * / と 0〜9 の数字をそれぞれ一度だけ使って、偶数か奇数を作るゲームです。' } },
];
for (const { lang, seen } of translatedCases) {
  test(`words: in ${lang} the page says its words in it and keeps its keys and elements`, () => onPage((page) => {
    const keysBefore = page.byId('pad').querySelectorAll('button').length;
    translatePage(page.document, translator(catalogs[lang]), lang);
    assert.equal(page.document.documentElement.lang, lang);
    for (const [where, text] of Object.entries(seen)) {
      const [selector, attribute] = where.split('@');
      const element = page.find(selector);
      assert.equal(attribute ? element.getAttribute(attribute) : element.textContent, text, where);
    }
    assert.equal(page.find('#how-to-play .operators').querySelectorAll('kbd').length, 4);
    assert.equal(page.byId('pad').querySelectorAll('button').length, keysBefore);
    // Every word placed is translated: none left in English but the name.
    for (const { at, attribute, word } of placedWords) {
      const element = page.find(at);
      const shown = attribute ? element.getAttribute(attribute) : element.textContent;
      if (word !== 'Tallyquibble') assert.notEqual(shown, word, at);
    }
  }));
}

test('words: the page names the manifest of its language, and English\'s again once back in English', () => onPage((page) => {
  const manifest = page.find('link[rel="manifest"]');
  const english = String(manifest.getAttribute('href'));
  for (const [lang, named] of [['ja', 'manifest-ja.webmanifest'], ['pt-BR', 'manifest-pt-BR.webmanifest'],
    ['en', english], ['de', 'manifest-de.webmanifest']]) {
    translatePage(page.document, translator(catalogs[lang]), lang);
    assert.equal(manifest.getAttribute('href'), named, lang);
  }
}));

test('words: a message\'s {name}s are filled, a name not given kept as written', () => {
  const words = translator({ 'Run {command} at {address}.': '{address}: {command} {other}' });
  assert.equal(words.pageText('Run {command} at {address}.', { command: 'x', address: 'y' }), 'y: x {other}');
  assert.equal(words.pageText('Not in the catalog {n}', { n: '1' }), 'Not in the catalog 1');
  assert.deepEqual(translator({ a: '' }).pageParts('a', {}), ['a']);
});
