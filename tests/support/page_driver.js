// What the page tests and the page benchmark share: the built site served
// on 127.0.0.1 (site_server.js), Debian's Chromium started headless
// with a profile of its own, the terminal's screen read from the page's DOM,
// and waits for the game's usual screens; for the page tests, axe-core's
// findings and the two-player game of the committed transcripts played
// through in the page's other languages, by keys or by taps. Everything
// started here is stopped by the matching close().
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { serveSite } = require('./site_server');

const chromiumFlags = [
  '--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  // Pages run side by side: none is a background tab with slowed timers.
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows',
];

/** @param {string} executablePath */
async function launchChromium(executablePath) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tallyquibble-chromium-'));
  const browser = await puppeteer.launch({
    executablePath,
    headless: true,
    args: [...chromiumFlags, `--user-data-dir=${profile}`],
    timeout: 60000,
    protocolTimeout: 60000,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of the browser (or of one of its contexts) that records every
// console error and uncaught exception, so a test can insist there were none,
// and that holds the focus of its own even among others.
/** @param {import('puppeteer-core').Browser | import('puppeteer-core').BrowserContext} browser */
async function openPage(browser) {
  const page = await browser.newPage();
  /** @type {string[]} */
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${/** @type {Error} */ (error).message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  await page.setViewport({ width: 1000, height: 760 });
  // Each page has the focus as if it were the only one, so that pages side
  // by side each keep their own.
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  return { page, problems };
}

// The console's rows as the page shows them, trailing blanks off.
/** @returns {string[]} */
function readScreenInPage() {
  return [...document.querySelectorAll('#terminal .row')]
    .map((row) => String(row.textContent).replace(/\u00a0/g, ' ').replace(/\s+$/, ''));
}

/** @typedef {import('puppeteer-core').Page} Page */

/** @param {Page} page */
async function screenLines(page) {
  return page.evaluate(readScreenInPage);
}

// Waits until the screen's rows satisfy `accepts(lines, argument)` — a
// function run in the page — and gives the rows. The limit only catches a
// game that hangs.
// The check goes to the page as one expression, which puppeteer compiles
// once, as it starts the wait: the page's content policy refuses to make
// code of a string later, when a change of the screen runs the check.
/**
 * @param {Page} page
 * @param {(lines: string[], argument: any) => boolean} accepts
 * @param {unknown} [argument] given to `accepts` in the page, as JSON
 * @param {number} [limitMs]
 */
async function waitForScreen(page, accepts, argument, limitMs = 30000) {
  const given = argument === undefined ? 'undefined' : JSON.stringify(argument);
  await page.waitForFunction(`(${accepts})((${readScreenInPage})(), ${given})`,
    { polling: 'mutation', timeout: limitMs });
  return screenLines(page);
}

// Waits until the screen shows `text` somewhere.
/**
 * @param {Page} page
 * @param {string} text
 * @param {number} [limitMs]
 */
function waitForText(page, text, limitMs) {
  return waitForScreen(page, (lines, wanted) => lines.join('\n').includes(wanted), text, limitMs);
}

const movePrompt = 'Please enter an operator, and then an available number:';
const pausePrompt = 'Press any key to continue . . .';

/** @param {string[]} lines */
function lastLine(lines) {
  return lines.filter((line) => line !== '').at(-1);
}

// Waits for the menu: its Quit line, and its closing border the last line
// shown. On a narrow screen the terminal has fewer columns, but never fewer
// than the 56 of a box.
/**
 * @param {Page} page
 * @param {string} [quit] the Quit line in the game's language
 */
function waitForMenu(page, quit = '(3) Quit') {
  return waitForScreen(page, (lines, wanted) => lines.some((line) => line.includes(wanted)) &&
    lines.filter((line) => line !== '').at(-1) === '*'.repeat(56), quit);
}

// A turn of a human player, waiting for the move: who is announced, and the
// current number.
/**
 * @param {Page} page
 * @param {string} player
 * @param {string} currentNumber
 */
function waitForTurn(page, player, currentNumber) {
  return waitForScreen(page, (lines, [who, current, prompt]) =>
    lines.some((line) => line.startsWith(`${who}, it's your turn`)) &&
    lines.includes(`The current number is: ${current}`) &&
    lines.filter((line) => line !== '').at(-1) === prompt,
  [player, currentNumber, movePrompt]);
}

// Waits for either a pause or a move prompt as the last line shown.
/** @param {Page} page */
function waitForPauseOrMove(page) {
  return waitForScreen(page, (shown, [pause, prompt]) => {
    const last = shown.filter((line) => line !== '').at(-1);
    return last === pause || last === prompt;
  }, [pausePrompt, movePrompt]);
}

// axe-core's findings on the page as it is now, one line each. Its source
// is evaluated through the driver, not added as a script element: a page
// whose Content-Security-Policy allows only its own scripts would refuse an
// inline one.
/** @param {Page} page */
async function axeViolations(page) {
  await page.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
  return page.evaluate(async () => {
    const found = await /** @type {typeof import('axe-core')} */ (window.axe).run(document);
    return found.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`);
  });
}

// ---- The two-player game of tests/e2e/transcripts/two_player_game.in in
// the page's other languages.

const transcriptsDir = path.join(__dirname, '..', 'e2e', 'transcripts');

/** @param {string} name */
const transcript = (name) => fs.readFileSync(path.join(transcriptsDir, name), 'utf8');

/**
 * What the game says in a language, as two_player_game.LL.txt has it: the
 * lines a player of that game waits for.
 * @typedef {object} GameWords
 * @property {string} quit the menu's Quit line
 * @property {string} players
 * @property {string} firstName
 * @property {string} nextName
 * @property {string} side the side question, asked of Ann
 * @property {string} sides Ann even, Bob odd
 * @property {string} pause
 * @property {string} start Ann's first number asked for
 * @property {{ Ann: string, Bob: string }} turn whose turn it is
 * @property {string} current the current number's line, but the number
 * @property {string} move
 * @property {string} used a digit already chosen, refused
 * @property {string[]} result the final screen's lines, before the pause
 * @property {string} farewell
 */

/**
 * @typedef {object} TranslatedGame
 * @property {string} lang the page's language, as ?lang= asks for it
 * @property {GameWords} game
 * @property {string} even the letter of that language that answers "even"
 * @property {{ Continue: string, Enter: string, Backspace: string, nameHint: string, ended: string }} words
 *   the page's own words there (web/po/LL.po): the pad's keys as a screen
 *   reader names them, the line that asks a phone for a name, and what the
 *   page says once the game has ended
 */

/** @type {TranslatedGame[]} */
const translatedGames = [
  {
    lang: 'ja',
    game: {
      quit: '(3) 終わる',
      players: '何人で遊びますか？ (1/2)',
      firstName: 'プレイヤー1、名前を入力してください:',
      nextName: '次のプレイヤー、名前を入力してください:',
      side: 'Ann、偶数と奇数のどちらにしますか (e/o)?',
      sides: 'Annは偶数、Bobは奇数です！！！！',
      pause: '何かキーを押すと続きます . . .',
      start: 'Ann、最初の数字を選んでください:',
      turn: { Ann: 'Annの番です。数を偶数にしよう！', Bob: 'Bobの番です。数を奇数にしよう！' },
      current: 'いまの数: ',
      move: '演算子を入力し、続けて残っている数字を入力してください:',
      used: 'その数字はもう使われています！',
      result: ['最後の数は 16.5 です。', '最後の数は奇数です。', 'Bobの勝ち！'],
      farewell: '遊んでくれてありがとう！',
    },
    even: 'e',
    words: {
      Continue: '続ける', Enter: 'エンター', Backspace: 'バックスペース',
      nameHint: 'スマートフォンのキーボードで名前を入力し、Enter を押してください。', ended: 'ゲームが終わりました。',
    },
  },
  {
    lang: 'de',
    game: {
      quit: '(3) Beenden',
      players: 'Wie viele spielen mit? (1/2)',
      firstName: 'Erste Person, wie ist dein Vorname?',
      nextName: 'Und die zweite, wie ist dein Vorname?',
      side: 'Ann, spielst du gerade oder ungerade (g/u)?',
      sides: 'Ann spielt gerade,  Bob ungerade!!!!',
      pause: 'Weiter mit einer beliebigen Taste . . .',
      start: 'Ann, mit welcher Ziffer fängst du an?',
      turn: { Ann: 'Ann, du bist am Zug – mach die Zahl gerade!', Bob: 'Bob, du bist am Zug – mach die Zahl ungerade!' },
      current: 'Die Zahl steht bei: ',
      move: 'Gib ein Rechenzeichen und dann eine freie Ziffer ein:',
      used: 'Diese Ziffer ist schon vergeben!',
      result: ['Die Endzahl lautet 16.5.', 'Die Endzahl ist ungerade.', 'Bob hat gewonnen!'],
      farewell: 'Danke fürs Spielen!',
    },
    even: 'g',
    words: {
      Continue: 'Weiter', Enter: 'Eingabe', Backspace: 'Rücktaste',
      nameHint: 'Gib deinen Namen über die Tastatur deines Handys ein, dann Enter.', ended: 'Das Spiel ist zu Ende.',
    },
  },
];

// The moves of two_player_game.in: who moves, the number before, the keys,
// and the equation the next screen shows (none for a refused move and for
// the last one, after which the result follows).
/** @type {['Ann' | 'Bob', string, string, string | null][]} */
const transcriptMoves = [
  ['Bob', '7', '*3', '7 * 3 = 21'],
  ['Ann', '21', '+1', '21 + 1 = 22'],
  ['Bob', '22', '*3', null],  // 3 is used: refused
  ['Bob', '22', '-2', '22 - 2 = 20'],
  ['Ann', '20', '/4', '20 / 4 = 5'],
  ['Bob', '5', '+5', '5 + 5 = 10'],
  ['Ann', '10', '*6', '10 * 6 = 60'],
  ['Bob', '60', '/8', '60 / 8 = 7.5'],
  ['Ann', '7.5', '+9', '7.5 + 9 = 16.5'],
  ['Bob', '16.5', '-0', null],
];

/**
 * How a player gives the game its answers: keys at a desk, taps on a phone.
 * @typedef {object} Answers
 * @property {(key: string) => Promise<void>} press one key: a digit, an operator, a letter, or ' ' at a pause
 * @property {(prompt: string, name: string) => Promise<void>} name a name and its Enter, once `prompt` asks for it
 * @property {string} even the letter that answers the side question with even
 */

/**
 * The page opened with ?lang=LL plays the two-player game of the transcripts
 * to its result and on to Quit, in that language: its screens are the
 * transcript's, `<html lang>` is the language, axe-core finds nothing at the
 * result, and what a screen reader was told is that language's and never
 * English (the narrator's region, and the page's word that the game ended).
 * @param {Page} page the page just opened with ?lang=LL
 * @param {TranslatedGame} translated
 * @param {Answers} answers
 */
async function playTranslatedGame(page, { lang, game, words }, answers) {
  // The table's words, as the committed transcript has them.
  const said = transcript(`two_player_game.${lang}.txt`);
  for (const line of Object.values(game).flatMap((value) => (typeof value === 'string' ? [value] : Object.values(value)))) {
    assert.ok(said.includes(line), `two_player_game.${lang}.txt does not say ${JSON.stringify(line)}`);
  }
  // Every line the narrator's region holds, as it changes.
  await page.evaluate(() => {
    const region = /** @type {HTMLElement} */ (document.getElementById('spoken'));
    /** @type {string[]} */
    const told = [];
    window.told = told;
    const take = () => told.push(...[...region.querySelectorAll('p')].map((line) => String(line.textContent)));
    take();
    new MutationObserver(take).observe(region, { childList: true });
  });

  await waitForMenu(page, game.quit);
  await answers.press('2');
  await waitForText(page, game.players);
  await answers.press('2');
  await answers.name(game.firstName, 'Ann');
  await answers.name(game.nextName, 'Bob');
  await waitForText(page, game.side);
  await answers.press(answers.even);
  await waitForScreen(page, (lines, [sides, pause]) => lines.some((line) => line.includes(sides)) &&
    lines.filter((line) => line !== '').at(-1) === pause, [game.sides, game.pause]);
  await answers.press(' ');
  await waitForText(page, game.start);
  await answers.press('7');
  for (const [player, current, keys, equation] of transcriptMoves) {
    await waitForScreen(page, (lines, [whose, number, prompt]) => lines.includes(whose) && lines.includes(number) &&
      lines.filter((line) => line !== '').at(-1) === prompt, [game.turn[player], `${game.current}${current}`, game.move]);
    for (const key of keys) await answers.press(key);
    if (equation) await waitForText(page, equation);
    else if (keys === '*3') await waitForText(page, game.used);
  }
  await waitForScreen(page, (lines, wanted) =>
    lines.filter((line) => line !== '').slice(-wanted.length).join('\n') === wanted.join('\n'), [...game.result, game.pause]);
  await page.waitForFunction((winner) => Boolean(window.told?.includes(winner)), { timeout: 30000 }, game.result[game.result.length - 1]);
  assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
  assert.deepEqual(await axeViolations(page), []);

  await answers.press(' ');
  await waitForMenu(page, game.quit);
  await answers.press('3');
  await waitForText(page, game.farewell);
  await page.waitForFunction(() => !(/** @type {HTMLElement} */ (document.getElementById('play-again')).hidden),
    { timeout: 30000 });
  // The page's word that the game ended, in a region a screen reader tells.
  assert.deepEqual(await page.evaluate(() => {
    const state = /** @type {HTMLElement} */ (document.getElementById('game-state'));
    return [state.getAttribute('role'), state.textContent];
  }), ['status', words.ended]);

  // Nothing told is English only: a line told that the English game says,
  // and this language's does not, is a line left untranslated.
  const told = await page.evaluate(() => window.told ?? []);
  /** @param {string} text */
  const flat = (text) => text.replace(/\s+/g, ' ');
  const english = flat(transcript('two_player_game.txt'));
  const translated = flat(said);
  assert.ok(told.includes(game.quit) && told.includes(game.pause), told.join('\n'));
  assert.deepEqual(told.filter((line) => english.includes(flat(line)) && !translated.includes(flat(line))), [],
    told.join('\n'));
}

module.exports = {
  serveSite, launchChromium, openPage, screenLines, waitForScreen, waitForText,
  movePrompt, pausePrompt, lastLine, waitForMenu, waitForTurn, waitForPauseOrMove,
  axeViolations, translatedGames, playTranslatedGame, transcriptMoves,
};
