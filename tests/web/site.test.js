// The built site as a host serves it: one page script, with a content-hashed
// name, and no inline script or handler in the page; every file the page
// names is there; the service worker keeps exactly the site's files; a site
// built over an old one keeps none of its files; a build missing a file the
// page or its manifest names stops and names it; and in a real browser the
// page's Content-Security-Policy refuses a script put into the page, while
// the game under it loads and plays.
//
// SITE_DIR: the built site. SITE_ARGUMENTS: what it was built from (a file
// of build_site.mjs's arguments, one a line). CHROMIUM: the browser.
// NODE_PATH: where npm put puppeteer-core.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');
const driver = require('../support/page_driver');
const { browserHarness } = require('../support/browser_harness');

const harness = browserHarness();
const { test } = harness;

const siteDir = String(process.env.SITE_DIR);
const indexHtml = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8');
// A name with a content hash: name-HASH.ext (esbuild's or the build's own).
const hashedName = /^[a-z0-9_-]+-[A-Za-z0-9]{8,}\.[a-z]+$/;

test('the page has one script, from the site, with a hashed name, and nothing inline', async () => {
  const scripts = [...indexHtml.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>/g)];
  assert.equal(scripts.length, 1, scripts.map(([whole]) => whole).join('\n'));
  const [, attributes, body] = scripts[0];
  assert.equal(body.trim(), '');
  const source = attributes.match(/\bsrc="([^"]+)"/);
  assert.ok(source, attributes);
  assert.match(source[1], hashedName);
  assert.ok(fs.existsSync(path.join(siteDir, source[1])), source[1]);
  // No script in the page's markup by another way: no handler attribute,
  // no javascript: address.
  assert.doesNotMatch(indexHtml, /\son[a-z]+\s*=/i);
  assert.doesNotMatch(indexHtml, /javascript:/i);
  // The source's comments are for its readers, not for every download.
  assert.doesNotMatch(indexHtml, /<!--/);
});

test('every file the page names is in the site, under a hashed name', async () => {
  const named = [...indexHtml.matchAll(/\s(?:href|src)="([^"]+)"/g)].map(([, name]) => name);
  assert.ok(named.length >= 7, named.join(' '));
  for (const name of named) {
    assert.match(name, hashedName);
    assert.ok(fs.existsSync(path.join(siteDir, name)), name);
  }
  const manifestLink = indexHtml.match(/<link rel="manifest" href="([^"]+)"/);
  assert.ok(manifestLink, 'no manifest named');
  /** @type {{ icons: { src: string }[] }} */
  const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, manifestLink[1]), 'utf8'));
  for (const { src } of manifest.icons) {
    assert.match(src, hashedName);
    assert.ok(fs.existsSync(path.join(siteDir, src)), src);
  }
});

// What the page fetches in a language but English, each its own file, so
// that the first frame waits for no other: the page's words, the game's
// catalog, and the manifest with the name and description in it. The
// script holds no language's words.
test('each language has its own page words, game catalog and manifest, and the script none of them', async () => {
  const script = fs.readFileSync(path.join(siteDir, String(indexHtml.match(/<script [^>]*src="([^"]+)"/)?.[1])), 'utf8');
  const tags = fs.readdirSync(siteDir).map((name) => /^words-([\w-]+)\.json$/.exec(name)?.[1]).filter(Boolean);
  assert.deepEqual(tags.sort(), ['de', 'es', 'fr', 'ja', 'pt-BR', 'ru']);
  for (const tag of /** @type {string[]} */ (tags)) {
    /** @type {Record<string, string>} */
    const words = JSON.parse(fs.readFileSync(path.join(siteDir, `words-${tag}.json`), 'utf8'));
    const description = words['Reach an even or odd number with + - * / and the digits 0 to 9, each used once.'];
    assert.ok(description, tag);
    assert.ok(!script.includes(words['Play again']), `the script holds ${tag}'s words`);
    const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, `manifest-${tag}.webmanifest`), 'utf8'));
    assert.deepEqual([manifest.lang, manifest.description], [tag, description]);
    assert.ok(manifest.icons.every((/** @type {{ src: string }} */ { src }) => fs.existsSync(path.join(siteDir, src))), tag);
    assert.ok(fs.existsSync(path.join(siteDir, `catalog-${tag.replace('-', '_')}.mo`)), tag);
  }
  // The one index.html names speaks English.
  const english = JSON.parse(fs.readFileSync(path.join(siteDir,
    String(indexHtml.match(/<link rel="manifest" href="([^"]+)"/)?.[1])), 'utf8'));
  assert.deepEqual([english.lang, english.name, english.short_name, english.description], ['en', 'Tallyquibble',
    'Tallyquibble', 'Reach an even or odd number with + - * / and the digits 0 to 9, each used once.']);
});

test("the page's script and style are minified", async () => {
  // Minified, a line holds hundreds of characters; as written, a few dozen.
  for (const name of fs.readdirSync(siteDir).filter((file) => /\.(js|css)$/.test(file) && file !== 'sw.js')) {
    const text = fs.readFileSync(path.join(siteDir, name), 'utf8');
    const lines = text.split('\n').length;
    assert.ok(text.length / lines > 100, `${name}: ${lines} lines in ${text.length} characters`);
  }
});

test('the service worker keeps exactly the files of the site but itself', async () => {
  const worker = fs.readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const declaration = worker.match(/const siteFiles = \[[^\]]*\];/);
  assert.ok(declaration, 'no list of files in sw.js');
  // The worker's list, read by running its declaration.
  /** @type {string[]} */
  const listed = vm.runInNewContext(`${declaration[0]} siteFiles`);
  const files = fs.readdirSync(siteDir).filter((name) => name !== 'sw.js');
  assert.deepEqual([...listed].sort(), ['./', ...files].sort());
  assert.equal(new Set(listed).size, listed.length);
});

test('the site is built into a folder yet to be made, and again over it, leaving no old file', async () => {
  // The same sources as the site under test, built into a folder that does
  // not exist yet, and then again after an old release's script is put
  // there. Both builds give the same files as the site, and the old script
  // is gone. (The script's hash also depends on the folder it is written
  // to, so names are compared without their hashes.)
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'site-'));
  const folder = path.join(scratch, 'new', 'site');
  const given = fs.readFileSync(String(process.env.SITE_ARGUMENTS), 'utf8').split('\n').filter(Boolean);
  const buildSite = () => execFileSync(process.execPath,
    [path.join(__dirname, '..', '..', 'web', 'build_site.mjs'), `--out=${folder}`, ...given], { stdio: 'inherit' });
  const unhashed = (/** @type {string[]} */ names) =>
    names.map((name) => name.replace(/-[A-Za-z0-9]{8,}(?=\.[a-z]+$)/, '')).sort();
  try {
    buildSite();
    assert.deepEqual(unhashed(fs.readdirSync(folder)), unhashed(fs.readdirSync(siteDir)));
    fs.writeFileSync(path.join(folder, 'site-0123456789.js'), '// an old release\n');
    buildSite();
    const written = fs.readdirSync(folder);
    assert.ok(!written.includes('site-0123456789.js'), written.join(' '));
    assert.deepEqual(unhashed(written), unhashed(fs.readdirSync(siteDir)));
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});

// A file the manifest or the page names but the build was not given stops
// the build with its name, rather than leaving a site whose install icon or
// favicon is missing. Nothing is built outside a scratch folder.
for (const [missing, said] of [
  ['tallyquibble-maskable-512.png', 'manifest.webmanifest: no icon tallyquibble-maskable-512.png'],
  ['tallyquibble.ico', 'index.html: tallyquibble.ico was not built'],
]) {
  test(`a build without ${missing} stops and names it`, async () => {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'site-'));
    const given = fs.readFileSync(String(process.env.SITE_ARGUMENTS), 'utf8').split('\n').filter(Boolean)
      .filter((argument) => path.basename(argument) !== missing);
    try {
      assert.throws(() => execFileSync(process.execPath,
        [path.join(__dirname, '..', '..', 'web', 'build_site.mjs'), `--out=${path.join(scratch, 'site')}`, ...given],
        { stdio: 'pipe' }), (/** @type {any} */ error) => String(error.stderr).includes(said));
    } finally {
      fs.rmSync(scratch, { recursive: true, force: true });
    }
  });
}

test('the content policy allows scripts and styles only from the site, and WebAssembly', async () => {
  const policy = indexHtml.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/);
  assert.ok(policy, 'no Content-Security-Policy');
  const directives = new Map(policy[1].split(';').map((part) => part.trim().split(/\s+/))
    .map(([name, ...values]) => [name, values]));
  assert.deepEqual(directives.get('script-src'), ["'self'", "'wasm-unsafe-eval'"]);
  assert.deepEqual(directives.get('style-src'), ["'self'"]);
  assert.deepEqual(directives.get('default-src'), ["'self'"]);
  assert.deepEqual(directives.get('object-src'), ["'none'"]);
  // It comes before anything it governs.
  assert.ok(indexHtml.indexOf('Content-Security-Policy') < indexHtml.search(/<(script|link)\b/));
});

test('under the policy the game plays, with nothing of its own refused, and a script or style put into the page is refused', async () => {
  const { page, problems } = await harness.openSite({
    prepare: (opening) => opening.evaluateOnNewDocument(() => {
      /** @type {any} */ (window).ownViolations = [];
      document.addEventListener('securitypolicyviolation',
        (event) => /** @type {any} */ (window).ownViolations.push(event.effectiveDirective));
    }).then(() => {}),
  });
  await driver.waitForMenu(page);
  // The page drew and sized its console with no inline style of its own.
  assert.deepEqual(await page.evaluate(() => /** @type {any} */ (window).ownViolations), []);
  const refused = await page.evaluate(async () => {
    /** @type {string[]} */
    const violations = [];
    document.addEventListener('securitypolicyviolation', (event) => violations.push(event.effectiveDirective));
    const inline = document.createElement('script');
    inline.textContent = 'document.body.dataset.injected = "ran";';
    document.body.append(inline);
    const style = document.createElement('style');
    style.textContent = 'body { display: none; }';
    document.head.append(style);
    // Code made of a string, by the page's own code (a task of the page's,
    // not this evaluation, which the browser's tools may run as they like).
    const evaluated = await new Promise((resolve) => setTimeout(() => {
      try {
        resolve(new Function('return true')());
      } catch (error) {
        violations.push(/** @type {Error} */ (error).name);
        resolve(false);
      }
    }));
    await new Promise((resolve) => setTimeout(resolve, 200));
    return { ran: document.body.dataset.injected === 'ran', evaluated, violations: violations.sort() };
  });
  assert.equal(refused.ran, false);
  assert.equal(refused.evaluated, false);
  assert.ok(refused.violations.includes('script-src-elem'), refused.violations.join(' '));
  assert.ok(refused.violations.includes('EvalError'), refused.violations.join(' '));
  assert.ok(refused.violations.includes('style-src-elem'), refused.violations.join(' '));
  await page.keyboard.type('1');
  await driver.waitForText(page, 'This is how you play the game!!!');
  assert.deepEqual(await page.evaluate(() => /** @type {any} */ (window).ownViolations
    .filter((/** @type {string} */ directive) => directive !== 'script-src-elem' && directive !== 'style-src-elem'
      && directive !== 'script-src')), []);
  // The page's own problems only: what the test put in was refused, which a
  // browser reports as an error of the page's.
  assert.deepEqual(problems.filter((problem) => !problem.includes('Content Security Policy')), []);
  await page.close();
});

harness.run('the built site');
