// The built site on phones, tablets and desks, in Chromium's device
// emulation: it fits every screen, a whole game plays by taps on the pad
// alone (in Japanese and German too, told to a screen reader in that
// language), axe-core finds nothing to fault, and after one visit the game
// loads and plays with no server at all.
//
// SITE_DIR: the built site. CHROMIUM: the browser. NODE_PATH: where npm put
// puppeteer-core and axe-core. RELEASE: the project's version.
'use strict';

const fs = require('node:fs');
const assert = require('node:assert/strict');
const { KnownDevices } = require('puppeteer-core');
const driver = require('../support/page_driver');
const { browserHarness } = require('../support/browser_harness');

const {
  waitForScreen, waitForText, waitForMenu, waitForTurn, waitForPauseOrMove, pausePrompt, lastLine, axeViolations,
} = driver;

const harness = browserHarness();
const { test } = harness;

/** @typedef {import('puppeteer-core').Page} Page */
/** @typedef {{ userAgent: string | null, viewport: import('puppeteer-core').Viewport }} Profile */

const androidAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/120.0.0.0 Mobile Safari/537.36';

/**
 * @param {number} width
 * @param {number} height
 * @param {number} deviceScaleFactor
 * @returns {Profile}
 */
function phone(width, height, deviceScaleFactor, userAgent = androidAgent) {
  return {
    userAgent,
    viewport: { width, height, deviceScaleFactor, isMobile: true, hasTouch: true, isLandscape: width > height },
  };
}

/**
 * @param {number} width
 * @param {number} height
 * @returns {Profile}
 */
function desk(width, height) {
  return { userAgent: null, viewport: { width, height, deviceScaleFactor: 1 } };
}

/** @type {Record<string, Profile>} */
const profiles = {
  'Pixel 7': phone(412, 915, 2.625),
  'Pixel 7 landscape': phone(915, 412, 2.625),
  'iPhone 13': KnownDevices['iPhone 13'],
  'iPhone 13 landscape': KnownDevices['iPhone 13 landscape'],
  'small phone 360x640': phone(360, 640, 2),
  'small phone 640x360': phone(640, 360, 2),
  // Odd sizes at three device pixels to the CSS pixel, where a cell's
  // width rounds to whole device pixels.
  'phone 375x667 at 3x': phone(375, 667, 3),
  'phone 393x851 at 3x': phone(393, 851, 3),
  'iPad Mini': KnownDevices['iPad Mini'],
  'desk 1280x800': desk(1280, 800),
  'desk 1920x1080': desk(1920, 1080),
};

// The site opened in a page that has the profile's screen (and user agent)
// from the start.
/**
 * @param {string} profileName
 * @param {{ context?: import('puppeteer-core').BrowserContext, origin?: string, query?: string }} [where]
 */
function openAs(profileName, { context, origin, query } = {}) {
  const profile = profiles[profileName];
  return harness.openSite({
    context,
    origin,
    query,
    async prepare(page) {
      if (profile.userAgent) await page.setUserAgent(profile.userAgent);
      await page.setViewport(profile.viewport);
    },
  });
}

// What fits and what shows, measured in the page.
function measureInPage() {
  /** @param {Element} element */
  const rect = (element) => /** @type {DOMRect} */ (element.getBoundingClientRect().toJSON());
  /** @param {string} selector */
  const find = (selector) => /** @type {HTMLElement} */ (document.querySelector(selector));
  const rows = [...document.querySelectorAll('#terminal .row')];
  const padShown = getComputedStyle(find('#pad')).display !== 'none';
  return {
    innerWidth: window.innerWidth,
    innerHeight: window.innerHeight,
    pageWidth: document.documentElement.scrollWidth,
    fontSize: parseFloat(getComputedStyle(find('#terminal .screen')).fontSize),
    columns: String(rows[0].textContent).length,
    rowCount: rows.length,
    boxRows: rows.slice(0, 8).map((row) => String(row.textContent).replace(/\u00a0/g, ' ').trimEnd()),
    boxTop: rect(rows[0]).top,
    boxBottom: rect(rows[7]).bottom,
    screen: rect(find('#terminal .screen')),
    padShown,
    help: getComputedStyle(find('#how-to-play')).display === 'none' ? ''
      : find('#how-to-play').innerText.replace(/\s+/g, ' '),
    buttons: padShown ? [...document.querySelectorAll('#pad .keys button')].map(rect) : [],
  };
}

const menuBox = [
  '*'.repeat(56),
  '* Welcome to Tallyquibble, by Mara and Teodor!         *',
  '*                                                      *',
  '* What would you like to do?                           *',
  '*       (1) Find out how to play the game.             *',
  '*       (2) Play the game.                             *',
  '*       (3) Quit                                       *',
  '*'.repeat(56),
];

/**
 * @param {ReturnType<typeof measureInPage>} facts
 * @param {number} width
 * @param {number} height
 * @param {boolean} touch
 */
function assertFits(facts, width, height, touch) {
  const about = JSON.stringify(facts);
  // Never wider than the screen: a phone would zoom the page out.
  assert.equal(facts.innerWidth, width, about);
  assert.ok(facts.pageWidth <= width, about);
  // The menu's box whole, unwrapped, on the screen, in legible text.
  assert.deepEqual(facts.boxRows, menuBox, about);
  assert.ok(facts.screen.left >= 0 && facts.screen.right <= width, about);
  assert.ok(facts.boxTop >= 0 && facts.boxBottom <= height, about);
  assert.ok(facts.fontSize >= 10, about);
  assert.ok(facts.columns >= 56 && facts.columns <= 80 && facts.rowCount === 25, about);
  assert.equal(facts.padShown, touch, about);
  // The line on keys speaks of the keys there are: taps on a touch screen.
  if (facts.help !== '') {
    assert.equal(/Keys go straight to the game as you press them/.test(facts.help), !touch, about);
    assert.equal(/Each tap of a key below goes straight to the game/.test(facts.help), touch, about);
  }
  for (const button of facts.buttons) {
    assert.ok(button.width >= 44 && button.height >= 44, about);
    assert.ok(button.left >= 0 && button.right <= width, about);
  }
  // Sideways, every row of the terminal and every key at once.
  if (touch && width > height) {
    assert.ok(facts.screen.bottom <= height, about);
    for (const button of facts.buttons) assert.ok(button.bottom <= height, about);
  }
}

for (const [name, profile] of Object.entries(profiles)) {
  test(`fits ${name}: no sideways scroll, the whole box in text of 10 px or more, the pad ${profile.viewport.hasTouch ? 'shown' : 'hidden'}, no axe violations`, async () => {
    const { page, problems } = await openAs(name);
    await waitForMenu(page);
    const { width, height, hasTouch } = profile.viewport;
    assertFits(await page.evaluate(measureInPage), width, height, Boolean(hasTouch));
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('follows rotation: portrait, landscape and back, the box whole each time', async () => {
  const { page, problems } = await openAs('Pixel 7');
  await waitForMenu(page);
  for (const turned of ['Pixel 7 landscape', 'Pixel 7']) {
    const { viewport } = profiles[turned];
    await page.setViewport(viewport);
    const layout = viewport.width > viewport.height ? 'side' : 'under';
    await page.waitForFunction((wanted) => document.body.dataset.layout === wanted, { timeout: 10000 }, layout);
    await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));
    assertFits(await page.evaluate(measureInPage), viewport.width, viewport.height, true);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// ---- Played by touch alone.

// One tap on the pad's key of that accessible name: a button that says what
// it sends.
/**
 * @param {Page} page
 * @param {string} name
 */
async function tap(page, name) {
  const button = await page.waitForSelector(`#pad ::-p-aria([name="${name}"][role="button"])`, { timeout: 10000 });
  assert.ok(button, `no key ${name} on the pad`);
  await button.tap();
}

/**
 * @param {Page} page
 * @param {string[]} keys
 */
async function tapKeys(page, keys) {
  for (const key of keys) await tap(page, key);
}

// The page's words on the pad and by it, in English.
const englishWords = {
  Enter: 'Enter', Backspace: 'Backspace', nameHint: 'Type your name with your phone\'s keyboard, then Enter.',
};

// A name given as a phone gives it: the page says to type it and opens the
// keyboard on a tap; the letters come as text, with no key presses; the
// pad's Enter ends it. `words`: the page's, in its language.
/**
 * @param {Page} page
 * @param {string} prompt
 * @param {string} name
 * @param {{ Enter: string, Backspace: string, nameHint: string }} [words]
 */
async function typeName(page, prompt, name, words = englishWords) {
  await waitForText(page, prompt);
  await page.waitForFunction(() => getComputedStyle(/** @type {HTMLElement} */ (document.getElementById('name-hint'))).display !== 'none',
    { timeout: 10000 });
  const hint = await page.evaluate(() => String(document.getElementById('name-hint')?.textContent));
  assert.ok(hint.includes(words.nameHint), hint);
  const showKeyboard = await page.$('#show-keyboard');
  assert.ok(showKeyboard, 'no button shows the keyboard');
  await showKeyboard.tap();
  assert.ok(await page.evaluate(() => document.activeElement === document.querySelector('#terminal textarea')));
  // A slip, then the pad's Backspace takes it back.
  for (const character of `${name}x`) await page.keyboard.sendCharacter(character);
  /** @param {string} typed */
  const shows = (typed) => waitForScreen(page, (lines, [asked, wanted]) =>
    lines.some((line) => line.startsWith(asked) && line.endsWith(` ${wanted}`)), [prompt, typed]);
  await shows(`${name}x`);
  await tap(page, words.Backspace);
  await shows(name);
  await tap(page, words.Enter);
}

// The pad as the game's wait shows it: Continue lit at a pause, and only
// there, so a player sees which key moves the game on.
/**
 * @param {Page} page
 * @param {'key' | 'pause'} kind
 */
async function showsTheWait(page, kind) {
  await page.waitForFunction((wanted) => document.body.dataset.wait === wanted, { timeout: 10000 }, kind);
  const lit = await page.evaluate(() =>
    getComputedStyle(/** @type {HTMLElement} */ (document.getElementById('continue'))).backgroundColor === 'rgb(255, 255, 0)');
  assert.equal(lit, kind === 'pause', `Continue is ${lit ? '' : 'not '}lit at a ${kind} wait`);
}

// The end of a game by taps: the final screen, Continue, the menu, then
// Quit, the farewell and the page's "ended".
/** @param {Page} page */
async function finishByTaps(page) {
  await tap(page, 'Continue');
  await waitForMenu(page);
  await tap(page, '3');
  await waitForText(page, 'Thanks for playing!');
  await page.waitForFunction(() => document.getElementById('game-state')?.textContent === 'The game has ended.',
    { timeout: 30000 });
}

test('two players by taps alone, in an iPhone 13 held sideways', async () => {
  const { page, problems } = await openAs('iPhone 13 landscape');
  let lines = await waitForMenu(page);
  await showsTheWait(page, 'key');
  // One tap is one key: two taps of refused keys, two refusals, the second
  // echoing its key (and keys are taken in order, so a doubled first tap
  // would show a third).
  await tap(page, '9');
  await waitForText(page, 'That is not a valid choice!  Pick again:');
  await tap(page, 'e');
  lines = await waitForText(page, 'That is not a valid choice!  Pick again: e');
  assert.equal(lines.filter((line) => line.startsWith('That is not a valid choice!')).length, 2, lines.join('\n'));
  // The phone's own keyboard, opened at a key prompt, stays open after a key
  // the game echoes: only the Enter that ends a name puts it away.
  await page.focus('#terminal textarea');
  await page.keyboard.sendCharacter('o');
  await waitForScreen(page, (shown) => shown.filter((line) => line.startsWith('That is not a valid choice!')).length === 3);
  assert.ok(await page.evaluate(() => document.activeElement === document.querySelector('#terminal textarea')),
    'the keyboard went away after a key the game echoed');
  await tapKeys(page, ['2', '2']);
  await typeName(page, 'Player One, What is your first name?', 'Ann');
  await typeName(page, 'Next player, what is your first name?', 'Bob');
  await waitForText(page, 'Ann, would you like to be even or odd (e/o)?');
  await tap(page, 'e');
  await waitForText(page, pausePrompt);
  await showsTheWait(page, 'pause');
  await tap(page, 'Continue');
  await waitForText(page, 'Ann, please enter a number to start:');
  await tap(page, '7');
  const moves = [
    ['Bob', '7', ['*', '3'], '7 * 3 = 21'],
    ['Ann', '21', ['+', '1'], '21 + 1 = 22'],
    ['Bob', '22', ['-', '2'], '22 - 2 = 20'],
    ['Ann', '20', ['/', '4'], '20 / 4 = 5'],
    ['Bob', '5', ['+', '5'], '5 + 5 = 10'],
    ['Ann', '10', ['*', '6'], '10 * 6 = 60'],
    ['Bob', '60', ['/', '8'], '60 / 8 = 7.5'],
    ['Ann', '7.5', ['+', '9'], '7.5 + 9 = 16.5'],
    ['Bob', '16.5', ['-', '0'], null],
  ];
  for (const [player, current, keys, equation] of /** @type {[string, string, string[], string | null][]} */ (moves)) {
    await waitForTurn(page, player, current);
    await tapKeys(page, keys);
    if (equation) await waitForText(page, equation);
  }
  lines = await waitForText(page, pausePrompt);
  assert.deepEqual(lines.filter((line) => line.startsWith('The final number') || line.endsWith('Winner!')),
    ['The final number is 16.5.', 'The final number is odd.', 'Bob is the Winner!']);
  await finishByTaps(page);
  assert.deepEqual(problems, []);
  await page.close();
});

// The game in another language, by taps and the phone's keyboard alone:
// the pad's keys go by their names in that language, as a screen reader
// names them.
for (const translated of driver.translatedGames) {
  test(`two players by taps in ${translated.lang}: the game and what a screen reader is told in it, no axe violations`, async () => {
    const { page, problems } = await openAs('small phone 360x640', { query: `?lang=${translated.lang}` });
    const { words } = translated;
    await driver.playTranslatedGame(page, translated, {
      press: (key) => tap(page, key === ' ' ? words.Continue : key),
      name: (prompt, name) => typeName(page, prompt, name, words),
      even: translated.even,  // the pad shows the language's own, as the question does
    });
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('one player against the Monkey by taps alone, on a Pixel 7', async () => {
  const { page, problems } = await openAs('Pixel 7');
  await waitForMenu(page);
  await tapKeys(page, ['2', '1']);
  await typeName(page, 'Player One, What is your first name?', 'Zoë');
  await waitForText(page, 'Please choose one:');
  await tap(page, '1');
  await waitForText(page, 'Zoë, would you like to be even or odd (e/o)?');
  await tap(page, 'o');
  await waitForText(page, pausePrompt);
  await tap(page, 'Continue');
  await waitForText(page, 'Zoë, please enter a number to start:');
  await tap(page, '4');
  let lines;
  for (;;) {
    lines = await waitForPauseOrMove(page);
    const text = lines.join('\n');
    if (text.includes('The final number is')) break;
    if (lastLine(lines) === pausePrompt) {
      await tap(page, 'Continue');
    } else {
      const available = String(lines.find((line) => line.startsWith('The available choices are: ')));
      await tapKeys(page, ['+', available.slice('The available choices are: '.length).split(' ')[0]]);
    }
    await waitForScreen(page, (shown, before) => shown.join('\n') !== before, text);
  }
  assert.ok(lines.some((line) => line === 'Zoë is the winner!' || line === 'The Monkey is the Winner!'), lines.join('\n'));
  await finishByTaps(page);
  assert.deepEqual(problems, []);
  await page.close();
});

// ---- A name on a phone.

/** @param {Page} page */
const fieldHasFocus = (page) => page.evaluate(() => document.activeElement === document.querySelector('#terminal textarea'));

// From the menu to the first name of a game against the Monkey, typed on
// the phone's keyboard, opened at the menu: it stays open into the name.
/** @param {Page} page */
async function toNameWithKeyboard(page) {
  await waitForMenu(page);
  await page.focus('#terminal textarea');
  for (const key of '21') await page.keyboard.sendCharacter(key);
  await waitForText(page, 'Player One, What is your first name?');
  assert.ok(await fieldHasFocus(page), 'the keyboard went away as the name was asked for');
}

// Every way a phone ends a name is the line's end: the game moves on and
// the phone's keyboard goes, so it no longer covers the pad the next
// answer is tapped on. A key of the name itself leaves it open.
/** @type {{ name: string, end: (page: Page) => Promise<void> }[]} */
const nameEndCases = [
  { name: 'the phone keyboard\'s Enter key', end: (page) => page.keyboard.press('Enter') },
  { name: 'a line break in text with no key press', end: (page) => page.keyboard.sendCharacter('\n') },
  {
    name: 'a line break the phone\'s keyboard puts in the field',
    end: (page) => page.evaluate(() => {
      const field = /** @type {HTMLTextAreaElement} */ (document.querySelector('#terminal textarea'));
      field.dispatchEvent(new InputEvent('beforeinput', { bubbles: true, cancelable: true, inputType: 'insertLineBreak' }));
    }),
  },
];

for (const { name, end } of nameEndCases) {
  test(`a name ended by ${name} closes the phone's keyboard, and only then`, async () => {
    const { page, problems } = await openAs('Pixel 7');
    await toNameWithKeyboard(page);
    for (const character of 'Ann') await page.keyboard.sendCharacter(character);
    await waitForText(page, 'first name?  Ann');
    assert.ok(await fieldHasFocus(page), 'the keyboard went away while the name was typed');
    await end(page);
    await waitForText(page, 'Please choose one:');
    assert.equal(await fieldHasFocus(page), false, 'the keyboard stayed open after the name');
    await tap(page, '1');
    await waitForScreen(page, (lines) => lines.some((line) => line.startsWith('Ann, would you like to be even or odd')));
    assert.deepEqual(problems, []);
    await page.close();
  });
}

const namePrompt = 'Player One, What is your first name?  ';
const wide = '数学者的猴子玩游戏很开心就好了吗是的呀';  // 19 characters of two cells each

// A name that runs past the end of a screen of 56 columns (the prompt
// takes 38) goes on at the start of the next row; Backspace steps back
// over the row's end as over any cell, so what stays on the screen is
// exactly what the name keeps, and the next character goes right after it.
const wrappedNameCases = [
  { name: 'wide characters, erased back over the row\'s end', typed: wide, erased: 11, kept: wide.slice(0, 8) },
  { name: 'wide characters, erased back to the row\'s end', typed: wide, erased: 10, kept: wide.slice(0, 9) },
  { name: 'wide characters, all erased', typed: wide, erased: 19, kept: '' },
  { name: 'letters, one past the row\'s end, erased back over it', typed: 'ABCDEFGHIJKLMNOPQRS', erased: 2, kept: 'ABCDEFGHIJKLMNOPQ' },
];

for (const { name, typed, erased, kept } of wrappedNameCases) {
  test(`a name that wraps on 56 columns: ${name}`, async () => {
    const { page, problems } = await openAs('small phone 360x640');
    await toNameWithKeyboard(page);
    assert.equal((await page.evaluate(measureInPage)).columns, 56);
    for (const character of typed) await page.keyboard.sendCharacter(character);
    const wrapped = await waitForScreen(page, (lines, [prompt, name]) => {
      const row = lines.findIndex((line) => line.startsWith(prompt));
      return row >= 0 && lines[row] + lines[row + 1] === prompt + name;
    }, [namePrompt, typed]);
    assert.notEqual(wrapped.find((line) => line.startsWith(namePrompt)), namePrompt + typed, 'the name did not wrap');
    for (let count = 0; count < erased; count += 1) await tap(page, 'Backspace');
    // A letter after the erasing shows where the cursor was left.
    await tap(page, 'e');
    const shown = await waitForScreen(page, (lines, prompt) => {
      const at = lines.findIndex((line) => line.startsWith(prompt));
      return at >= 0 && `${lines[at]}${lines[at + 1]}`.slice(prompt.length).includes('e');
    }, namePrompt);
    const row = shown.findIndex((line) => line.startsWith(namePrompt));
    assert.equal(`${shown[row]}${shown[row + 1]}`, `${namePrompt}${kept}e`, shown.join('\n'));
    assert.equal(shown[row + 2], '', shown.join('\n'));
    await tap(page, 'Enter');
    await waitForText(page, 'Please choose one:');
    await tap(page, '1');
    await waitForScreen(page, (lines, wanted) => lines.some((line) => line.startsWith(wanted)), `${kept}e, would you like`);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

// ---- Offline: a server of its own, stopped after the first visit.
test('after one visit the game loads and plays with the server gone and the network off', async () => {
  const ownSite = await driver.serveSite(String(process.env.SITE_DIR));
  const context = await harness.browser.createBrowserContext();
  try {
    const { page, problems } = await openAs('Pixel 7', { context, origin: ownSite.origin });
    await waitForMenu(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const names = await page.evaluate(() => caches.keys());
    assert.equal(names.length, 1, names.join(' '));
    assert.match(names[0], new RegExp(`^tallyquibble-${String(process.env.RELEASE).replace(/\./g, '\\.')}-[0-9a-f]{12}$`));

    await ownSite.close();
    await page.setOfflineMode(true);
    await page.reload();
    await waitForMenu(page);
    await tap(page, '1');
    await waitForText(page, 'This is how you play the game!!!');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// A new release: its worker fills its own cache beside the old one while a
// game goes on, and takes over only at the start of a later visit.
test('a new release replaces the old cache at a later visit, never in the middle of a game', async () => {
  const os = require('node:os');
  const path = require('node:path');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tallyquibble-site-'));
  fs.cpSync(String(process.env.SITE_DIR), folder, { recursive: true });
  const ownSite = await driver.serveSite(folder);
  const context = await harness.browser.createBrowserContext();
  /** @param {Page} page */
  const cacheNames = (page) => page.evaluate(() => caches.keys());
  try {
    const { page: playing, problems } = await openAs('desk 1280x800', { context, origin: ownSite.origin });
    await waitForMenu(playing);
    await playing.evaluate(() => navigator.serviceWorker.ready);
    const [oldCache] = await cacheNames(playing);

    // The game goes on into the instructions; meanwhile the release changes
    // and the browser finds the new worker.
    await playing.keyboard.type('1');
    await waitForText(playing, pausePrompt);
    await playing.evaluate(() => { window.sameDocument = true; });
    const worker = path.join(folder, 'sw.js');
    const newCache = 'tallyquibble-99.0.0-000000000000';
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(oldCache, newCache));
    await playing.evaluate(async () => {
      const registration = /** @type {ServiceWorkerRegistration} */ (await navigator.serviceWorker.getRegistration());
      await registration.update();
      const waiting = /** @type {ServiceWorker} */ (registration.installing || registration.waiting);
      if (waiting.state !== 'installed') {
        await new Promise(/** @param {(value?: void) => void} resolve */ (resolve) => waiting.addEventListener('statechange', () => {
          if (waiting.state === 'installed') resolve();
        }));
      }
    });
    assert.deepEqual((await cacheNames(playing)).sort(), [oldCache, newCache].sort());
    await playing.keyboard.press('Space');
    await waitForMenu(playing);
    assert.equal(await playing.evaluate(() => window.sameDocument), true, 'the game was reloaded');

    // A later visit, the first game still open: the new release takes over
    // before the first answer and the old cache goes.
    const { page: later } = await openAs('desk 1280x800', { context, origin: ownSite.origin });
    await later.waitForFunction((wanted) => caches.keys().then((names) => names.length === 1 && names[0] === wanted),
      { timeout: 30000 }, newCache);
    await later.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await waitForMenu(later);
    await later.keyboard.type('1');
    await waitForText(later, 'This is how you play the game!!!');
    assert.equal(await playing.evaluate(() => window.sameDocument), true, 'the first game was reloaded');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await ownSite.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// What a phone reads to install the page: the manifest's fields, and every
// icon it names (and the page's favicon and home-screen icon) there at the
// size it claims.
test('the page can be installed: its manifest and icons', async () => {
  const { page, problems } = await openAs('Pixel 7');
  await waitForMenu(page);
  const found = await page.evaluate(async () => {
    const link = /** @type {HTMLLinkElement} */ (document.querySelector('link[rel="manifest"]'));
    const manifest = await (await fetch(link.href)).json();
    /** @param {string} url */
    const sizeOf = async (url) => {
      const response = await fetch(new URL(url, link.href));
      if (!response.ok) return `${url}: ${response.status}`;
      const image = await createImageBitmap(await response.blob());
      return `${image.width}x${image.height}`;
    };
    const icons = [];
    for (const icon of manifest.icons.filter(/** @param {{ type: string }} entry */ (entry) => entry.type === 'image/png')) {
      icons.push({ sizes: icon.sizes, purpose: icon.purpose, actual: await sizeOf(icon.src) });
    }
    const pageIcons = [];
    for (const element of document.querySelectorAll('link[rel="icon"], link[rel="apple-touch-icon"]')) {
      pageIcons.push((await fetch(/** @type {HTMLLinkElement} */ (element).href)).status);
    }
    return {
      manifest, icons, pageIcons,
      themeColour: /** @type {HTMLMetaElement} */ (document.querySelector('meta[name="theme-color"]')).content,
    };
  });
  const { manifest } = found;
  assert.equal(manifest.name, 'Tallyquibble');
  assert.equal(manifest.short_name, 'Tallyquibble');
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.theme_color, found.themeColour);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  for (const icon of found.icons) assert.equal(icon.actual, icon.sizes, JSON.stringify(icon));
  /** @param {string} purpose */
  const sizes = (purpose) => found.icons.filter((icon) => icon.purpose === purpose).map((icon) => icon.sizes).sort();
  assert.deepEqual(sizes('any'), ['192x192', '512x512']);
  assert.deepEqual(sizes('maskable'), ['192x192', '512x512']);
  assert.ok(found.pageIcons.length >= 2 && found.pageIcons.every((status) => status === 200), found.pageIcons.join(' '));
  assert.deepEqual(problems, []);
  await page.close();
});

harness.run('on phones, tablets and desks');
