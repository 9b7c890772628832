// Figures of the browser build, measured, never asserted: what the page
// weighs as transferred, how soon the title animation shows, and how much
// CPU the page burns while the game waits at the menu.
//
//   NODE_PATH=build-web/web/npm/node_modules node bench/web_page.js build-web/site [chromium]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const driver = require('../tests/web/page_driver');

const siteDir = process.argv[2];
const chromiumPath = process.argv[3] || '/usr/bin/chromium';
const pageFiles = ['index.html', 'page.js', 'page.css', 'tallyquibble.js', 'tallyquibble.wasm', 'xterm.js', 'xterm.css'];
const loads = 5;
const idleSeconds = 10;

const kilobytes = (bytes) => (bytes / 1024).toFixed(1);

function pageWeight() {
  let raw = 0;
  let gzipped = 0;
  console.log('Page weight (gzip -9 as transferred, raw):');
  for (const name of pageFiles) {
    const bytes = fs.readFileSync(path.join(siteDir, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`  ${name.padEnd(18)} ${kilobytes(packed).padStart(7)} KB  ${kilobytes(bytes.length).padStart(7)} KB`);
  }
  console.log(`  ${'all'.padEnd(18)} ${kilobytes(gzipped).padStart(7)} KB  ${kilobytes(raw).padStart(7)} KB   (goal: at most 400 KB gzip)`);
}

// From navigation start to the first frame that shows the title picture
// (its first piece, which the game writes after its opening 500 ms wait),
// on a cold cache each time.
async function timeToTitle(browser, origin) {
  const times = [];
  for (let load = 0; load < loads; load += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((changes, observer) => {
        const rows = document.querySelector('.xterm-rows');
        if (rows && rows.textContent.includes('NNNNNNNN')) {
          window.titleShownAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => window.titleShownAt !== undefined, { timeout: 30000 });
    times.push(await page.evaluate(() => window.titleShownAt));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`Navigation to the first title frame: median ${times[Math.floor(loads / 2)].toFixed(0)} ms ` +
    `(${times.map((time) => time.toFixed(0)).join(', ')} ms; ${loads} cold loads; ` +
    'includes the title\'s own 500 ms opening wait; goal: at most 1 s)');
}

// Chromium's own count of the page's main-thread work while the game waits
// for a key at the menu: as a player leaves it (the terminal focused), and
// with the focus elsewhere, which shows what the focused text field's caret
// blink costs on its own.
async function cpuAtMenu(browser, origin) {
  const page = await browser.newPage();
  await page.goto(`${origin}/`);
  await driver.waitForText(page, '(3) Quit');
  await new Promise((resolve) => setTimeout(resolve, 1000));  // the screen reader's tree settles
  const ms = (before, after, name) => ((after[name] - before[name]) * 1000).toFixed(2);
  for (const focus of ['terminal focused', 'focus elsewhere']) {
    if (focus === 'focus elsewhere') await page.evaluate(() => document.activeElement.blur());
    const before = await page.metrics();
    await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
    const after = await page.metrics();
    console.log(`CPU of the page during ${idleSeconds} s at the menu, ${focus}: ` +
      `TaskDuration ${ms(before, after, 'TaskDuration')} ms, ScriptDuration ${ms(before, after, 'ScriptDuration')} ms ` +
      '(goal: under 20 ms)');
  }
  await page.close();
}

async function main() {
  pageWeight();
  const site = await driver.serveSite(siteDir);
  const chromium = await driver.launchChromium(chromiumPath);
  try {
    await timeToTitle(chromium.browser, site.origin);
    await cpuAtMenu(chromium.browser, site.origin);
  } finally {
    await chromium.close();
    await site.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
