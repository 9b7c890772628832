// Writes the static site (node build_site.mjs, run by the build): the page's
// script bundled from site.js and everything it imports, and its style
// page.css, each minified by esbuild into one file with a
// content-hashed name; the game's .wasm, the icons and the manifest under
// content-hashed names too; each language's catalogs, the game's and the
// page's words (read from po/LL.po), under names the page asks for; index.html with the names of what was written;
// and the service worker, whose list of files to keep is what was written.
// The import graph is the one list of the page's modules. A new release
// thus never mixes with an old cache, and a host may keep every file but
// index.html and sw.js for as long as it likes.
//
//   node build_site.mjs --out <site> --node-modules <npm tree's node_modules>
//     --game <game .js> --wasm <game .wasm>
//     --version <release> --icon <file> [--icon <file> ...]
//     [--catalog <LL.mo> ...]

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { catalogOf, tagOfPoFile } from './po_catalog.js';
import { manifestWords, translator } from './page_text.js';

const web = path.dirname(fileURLToPath(import.meta.url));
const { values: given } = parseArgs({
  options: {
    out: { type: 'string' },
    'node-modules': { type: 'string' },
    game: { type: 'string' },
    wasm: { type: 'string' },
    version: { type: 'string' },
    icon: { type: 'string', multiple: true, default: [] },
    catalog: { type: 'string', multiple: true, default: [] },
  },
});
for (const name of ['out', 'node-modules', 'game', 'wasm', 'version']) {
  if (!given[name]) throw new Error(`build_site.mjs: --${name} is needed`);
}
const out = path.resolve(given.out);
const nodeModules = path.resolve(given['node-modules']);
const esbuild = createRequire(path.join(nodeModules, 'noop.js'))('esbuild');

// What was written, by the name the sources give it.
/** @type {Map<string, string>} */
const renamed = new Map();

/** @param {Buffer | string} bytes */
const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

/** Writes `bytes` as name-<hash>.ext and records the name. */
function writeHashed(name, bytes) {
  const extension = path.extname(name);
  const written = `${path.basename(name, extension)}-${digest(bytes).slice(0, 10)}${extension}`;
  fs.writeFileSync(path.join(out, written), bytes);
  renamed.set(name, written);
}

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

for (const icon of given.icon) writeHashed(path.basename(icon), fs.readFileSync(icon));
writeHashed('tallyquibble.wasm', fs.readFileSync(given.wasm));
// Each language's catalog under a name the page can ask for: the game picks
// one, and the page fetches it then (main.js).
for (const catalog of given.catalog) {
  fs.copyFileSync(catalog, path.join(out, `catalog-${path.basename(catalog)}`));
}
// The page's words, as words-<tag>.json, fetched only in their language
// (main.js): the first frame waits for no language but the player's.
const poFolder = path.join(web, 'po');
const pageCatalogs = new Map(fs.readdirSync(poFolder).filter((file) => file.endsWith('.po')).sort()
  .map((name) => [tagOfPoFile(name), catalogOf(fs.readFileSync(path.join(poFolder, name), 'utf8'))]));
for (const [tag, catalog] of pageCatalogs) {
  fs.writeFileSync(path.join(out, `words-${tag}.json`), JSON.stringify(catalog));
}

const manifest = JSON.parse(fs.readFileSync(path.join(web, 'manifest.webmanifest'), 'utf8'));
for (const icon of manifest.icons) {
  if (!renamed.has(icon.src)) throw new Error(`manifest.webmanifest: no icon ${icon.src}`);
  icon.src = renamed.get(icon.src);
}
/**
 * The manifest in a language: its name and description, which are page
 * words (page_text.js's manifestWords), in it; the rest as
 * manifest.webmanifest has it.
 * @param {string} lang
 * @param {import('./page_text.js').Words} words
 */
const manifestIn = (lang, words) => JSON.stringify({
  name: words.pageText(manifestWords.name), short_name: words.pageText(manifestWords.name),
  description: words.pageText(manifestWords.description), ...manifest, lang,
});
// The English one is what index.html names; the page names another once it
// speaks another language (page_text.js).
writeHashed('manifest.webmanifest', manifestIn('en', translator()));
for (const [tag, catalog] of pageCatalogs) {
  fs.writeFileSync(path.join(out, `manifest-${tag}.webmanifest`), manifestIn(tag, translator(catalog)));
}

// The two files esbuild writes, by what they were made from. The page's
// modules import tallyquibble.js, the game's glue, which the build makes.
const madeByBuild = {
  name: 'made-by-build',
  setup(build) {
    build.onResolve({ filter: /^\.\/tallyquibble\.js$/ }, () => ({ path: path.resolve(given.game) }));
  },
};
const common = {
  bundle: true, minify: true, write: true, metafile: true, outdir: out, logLevel: 'warning',
  nodePaths: [nodeModules], target: ['chrome100', 'firefox100', 'safari15'],
};
const script = await esbuild.build({
  ...common, entryPoints: [path.join(web, 'site.js')], entryNames: '[name]-[hash]', format: 'iife',
  plugins: [madeByBuild],
});
const style = await esbuild.build({
  ...common, entryNames: 'page-[hash]',
  entryPoints: [path.join(web, 'page.css')],
});
/** The one file an esbuild run wrote, by the name the page gives it. */
function recordBuilt(result, name) {
  const outputs = Object.keys(result.metafile.outputs);
  if (outputs.length !== 1) throw new Error(`esbuild wrote ${outputs.join(', ')} for ${name}`);
  renamed.set(name, path.basename(outputs[0]));
}
recordBuilt(script, 'site.js');
recordBuilt(style, 'page.css');

// index.html with every file it names by the name written, its comments
// gone; a name it gives that the build did not write is an error.
let page = fs.readFileSync(path.join(web, 'index.html'), 'utf8').replace(/[ \t]*<!--[\s\S]*?-->\n?/g, '');
page = page.replace(/ (href|src)="([^"]*)"/g, (whole, attribute, name) => {
  if (/^[a-z]+:/.test(name)) return whole;
  if (!renamed.has(name)) throw new Error(`index.html: ${name} was not built`);
  return ` ${attribute}="${renamed.get(name)}"`;
});
fs.writeFileSync(path.join(out, 'index.html'), page);

// The service worker keeps every file of the site but itself, in a cache
// named for the release and for a digest of the files' names and contents.
const kept = fs.readdirSync(out).sort();
const contents = kept.map((name) => `${name} ${digest(fs.readFileSync(path.join(out, name)))}\n`).join('');
const worker = fs.readFileSync(path.join(web, 'sw.js.in'), 'utf8')
  .replace('@TALLYQUIBBLE_CACHE_NAME@', `tallyquibble-${given.version}-${digest(contents).slice(0, 12)}`)
  .replace('@TALLYQUIBBLE_SITE_FILES@', ['./', ...kept].map((name) => `'${name}'`).join(', '));
fs.writeFileSync(path.join(out, 'sw.js'), worker);
