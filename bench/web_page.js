// Figures of the browser build, measured, never asserted: what the page
// weighs as transferred (what its first frame needs, and apart from that
// the service worker, the manifest and the icons), how soon the title
// animation shows on a quiet desk machine and on a slow phone (Chromium's
// "Fast 3G" and a 4x slower CPU), cold and on a repeat visit served by the
// service worker, and how much CPU the page burns while the game waits at
// the menu.
//
//   NODE_PATH=build-web/web/npm/node_modules node bench/web_page.js build-web/site [chromium]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const driver = require('../tests/support/page_driver');

const siteDir = process.argv[2];
const chromiumPath = process.argv[3] || '/usr/bin/chromium';
const { PredefinedNetworkConditions } = require('puppeteer-core');

// What the first frame needs is what index.html loads before it: the page
// itself, its script, its style and the game's code it preloads; apart from
// that, the rest of the site (the service worker, the manifest, the icons).
// The build names them, so they are read from the built page.
const indexHtml = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8');
const criticalFiles = ['index.html', ...[...indexHtml.matchAll(
  /<(?:script [^>]*src|link rel="(?:stylesheet|preload)"[^>]*href)="([^"]+)"/g)].map(([, name]) => name)];
const apartFiles = fs.readdirSync(siteDir).filter((name) => !criticalFiles.includes(name)).sort();
const loads = 5;
const slowLoads = 3;
const idleSeconds = 10;

const kilobytes = (bytes) => (bytes / 1024).toFixed(1);

function weigh(title, files, goal) {
  let raw = 0;
  let gzipped = 0;
  console.log(`${title} (gzip -9 as transferred, raw):`);
  for (const name of files) {
    const bytes = fs.readFileSync(path.join(siteDir, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`  ${name.padEnd(30)} ${kilobytes(packed).padStart(7)} KB  ${kilobytes(bytes.length).padStart(7)} KB`);
  }
  console.log(`  ${'all'.padEnd(30)} ${kilobytes(gzipped).padStart(7)} KB  ${kilobytes(raw).padStart(7)} KB${goal}`);
}

function pageWeight() {
  weigh('Critical path: what the first frame needs', criticalFiles, '   (goal: at most 40 KB gzip)');
  weigh('Apart: the service worker, the manifest and the icons', apartFiles, '');
}

// Marks the moment the title picture's first piece is on the screen.
function watchForTitle(page) {
  return page.evaluateOnNewDocument(() => {
    new MutationObserver((changes, observer) => {
      const rows = document.querySelector('#terminal .screen');
      if (rows && rows.textContent.includes('NNNNNNNN')) {
        window.titleShownAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
}

async function loadToTitle(page, origin, slow) {
  if (slow) {
    await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 3G']);
    await page.emulateCPUThrottling(4);
  }
  await watchForTitle(page);
  await page.goto(`${origin}/`, { timeout: 60000 });
  await page.waitForFunction(() => window.titleShownAt !== undefined, { timeout: 60000 });
  return page.evaluate(() => window.titleShownAt);
}

function report(what, times, goal) {
  const sorted = [...times].sort((a, b) => a - b);
  console.log(`${what}: median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms ` +
    `(${times.map((time) => time.toFixed(0)).join(', ')} ms; includes the title's own 500 ms opening wait; goal: ${goal})`);
}

// On a phone on a slow network: the first visit with an empty cache, then
// a repeat visit in the same profile, where the service worker answers.
async function slowPhone(browser, origin) {
  const cold = [];
  const repeat = [];
  for (let load = 0; load < slowLoads; load += 1) {
    const context = await browser.createBrowserContext();
    const first = await context.newPage();
    cold.push(await loadToTitle(first, origin, true));
    await first.evaluate(() => navigator.serviceWorker.ready);
    await first.close();
    const again = await context.newPage();
    repeat.push(await loadToTitle(again, origin, true));
    await context.close();
  }
  report('Fast 3G and 4x CPU slowdown, cold, navigation to the first title frame', cold, 'at most 2.2 s');
  report('Fast 3G and 4x CPU slowdown, repeat visit (service worker)', repeat, 'at most 2 s');
}

// From navigation start to the first frame that shows the title picture
// (its first piece, which the game writes after its opening 500 ms wait),
// on a cold cache each time.
async function timeToTitle(browser, origin) {
  const times = [];
  for (let load = 0; load < loads; load += 1) {
    const context = await browser.createBrowserContext();
    times.push(await loadToTitle(await context.newPage(), origin, false));
    await context.close();
  }
  report(`Quiet desk, cold (${loads} loads), navigation to the first title frame`, times, 'at most 0.8 s');
}

// Chromium's own count of the page's main-thread work while the game waits
// for a key at the menu: as a player leaves it (the console focused), and
// with the focus elsewhere, which shows what the focused text field's caret
// blink costs on its own.
async function cpuAtMenu(browser, origin) {
  const page = await browser.newPage();
  await page.goto(`${origin}/`);
  await driver.waitForText(page, '(3) Quit');
  await new Promise((resolve) => setTimeout(resolve, 1000));  // the service worker's first fill settles
  const ms = (before, after, name) => ((after[name] - before[name]) * 1000).toFixed(2);
  for (const focus of ['console focused', 'focus elsewhere']) {
    if (focus === 'focus elsewhere') await page.evaluate(() => document.activeElement.blur());
    const before = await page.metrics();
    await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
    const after = await page.metrics();
    console.log(`CPU of the page during ${idleSeconds} s at the menu, ${focus}: ` +
      `TaskDuration ${ms(before, after, 'TaskDuration')} ms, ScriptDuration ${ms(before, after, 'ScriptDuration')} ms ` +
      '(goal: under 10 ms)');
  }
  await page.close();
}

async function main() {
  pageWeight();
  const site = await driver.serveSite(siteDir, { gzip: true });
  const chromium = await driver.launchChromium(chromiumPath);
  try {
    await timeToTitle(chromium.browser, site.origin);
    await slowPhone(chromium.browser, site.origin);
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
