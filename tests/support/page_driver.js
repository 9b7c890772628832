// What the page tests and the page benchmark share: the built site served
// on 127.0.0.1 (site_server.js), Debian's Chromium started headless
// with a profile of its own, the terminal's screen read from the page's DOM,
// waits for the game's usual screens, and axe-core's findings. Everything
// started here is stopped by the matching close().
'use strict';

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
/** @param {Page} page */
function waitForMenu(page) {
  return waitForScreen(page, (lines) => lines.some((line) => line.includes('(3) Quit')) &&
    lines.filter((line) => line !== '').at(-1) === '*'.repeat(56));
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

module.exports = {
  serveSite, launchChromium, openPage, screenLines, waitForScreen, waitForText,
  movePrompt, pausePrompt, lastLine, waitForMenu, waitForTurn, waitForPauseOrMove, axeViolations,
};
