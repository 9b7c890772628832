// What every suite that plays the built site in a browser sets up, once for
// the whole file: the site (SITE_DIR) served on 127.0.0.1 and one headless
// Chromium (CHROMIUM), started before the first test and stopped after the
// last, pass or fail. The suite's tests are collected as they are declared
// and run side by side, each in pages of its own in the one browser: much of
// a game's time goes on waiting, for its own waits (the title, the farewell)
// and for the page between keys.
//
//   const harness = browserHarness();
//   harness.test(name, async () => { const { page } = await harness.openSite(); ... });
//   harness.run('at a desk');   // last: the tests, `sideBySide` at a time
'use strict';

const { describe, test, before, after } = require('node:test');
const driver = require('./page_driver');

/** @param {{ sideBySide?: number }} [options] */
function browserHarness({ sideBySide = 4 } = {}) {
  /** @type {Awaited<ReturnType<typeof driver.serveSite>> | null} */
  let site = null;
  /** @type {Awaited<ReturnType<typeof driver.launchChromium>> | null} */
  let chromium = null;
  /** @type {{ name: string, body: () => Promise<void> }[]} */
  const tests = [];

  before(async () => {
    site = await driver.serveSite(String(process.env.SITE_DIR));
    chromium = await driver.launchChromium(String(process.env.CHROMIUM));
  });

  after(async () => {
    if (chromium) await chromium.close();
    if (site) await site.close();
  });

  const started = () => {
    if (!site || !chromium) throw new Error('the browser harness is used before its suite started');
    return { site, chromium };
  };

  return {
    /** The served site's origin, as `http://127.0.0.1:<port>`. */
    get origin() {
      return started().site.origin;
    },
    /** The one browser every test opens its pages in. */
    get browser() {
      return started().chromium.browser;
    },
    /**
     * Declares a test of the suite; it runs once run() is called.
     * @param {string} name
     * @param {() => Promise<void>} body
     */
    test(name, body) {
      tests.push({ name, body });
    },
    /**
     * A page that records its problems (page_driver's openPage), opened at
     * the site's page. Before it loads, `prepare(page)` may set what must be
     * set first (a viewport, a user agent).
     * @param {object} [options]
     * @param {import('puppeteer-core').Browser | import('puppeteer-core').BrowserContext} [options.context]
     * @param {string} [options.origin] another server of the same site
     * @param {string} [options.query] the address's query, as `?lang=ja`
     * @param {(page: import('puppeteer-core').Page) => Promise<void>} [options.prepare]
     */
    async openSite({ context, origin, query = '', prepare } = {}) {
      const { page, problems } = await driver.openPage(context ?? started().chromium.browser);
      if (prepare) await prepare(page);
      await page.goto(`${origin ?? started().site.origin}/${query}`);
      return { page, problems };
    },
    /**
     * Runs the declared tests in one group of that title, `sideBySide` at
     * a time.
     * @param {string} title
     */
    run(title) {
      describe(title, { concurrency: sideBySide }, () => {
        for (const { name, body } of tests) test(name, body);
      });
    },
  };
}

module.exports = { browserHarness };
