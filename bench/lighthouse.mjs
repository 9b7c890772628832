// The page by the web's own yardstick: Lighthouse (pinned in
// bench/lighthouse/package-lock.json) run on the built site, mobile form
// factor (a simulated slow 4G network and a 4x slower CPU), three times,
// printing the median of each figure and every run's own. A measurement,
// never an assertion.
//
//   node bench/lighthouse.mjs build-web/site [runs]
//
// The site is served on 127.0.0.1 with gzip, as a host may serve it: the
// content-hashed files with a year's cache, index.html and the service
// worker revalidated. Lighthouse is installed from its own lockfile by
// `npm ci` into lighthouse-npm/ beside the site (the build tree), never into
// the source tree. Chromium is CHROME_PATH, else the one on the PATH.

import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const here = path.dirname(fileURLToPath(import.meta.url));
const { serveSite } = createRequire(import.meta.url)('../tests/support/site_server.js');
const siteDir = path.resolve(process.argv[2] || 'build-web/site');
const runs = Number(process.argv[3] || 3);
const chromium = process.env.CHROME_PATH || execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
  .toString().trim();

// Lighthouse from its lockfile, installed once per lockfile.
function installLighthouse() {
  const tree = path.join(path.dirname(siteDir), 'lighthouse-npm');
  const lock = path.join(here, 'lighthouse', 'package-lock.json');
  const stamp = path.join(tree, 'npm-ci.stamp');
  const cli = path.join(tree, 'node_modules', 'lighthouse', 'cli', 'index.js');
  if (fs.existsSync(stamp) && fs.statSync(stamp).mtimeMs >= fs.statSync(lock).mtimeMs && fs.existsSync(cli)) return cli;
  fs.mkdirSync(tree, { recursive: true });
  for (const file of ['package.json', 'package-lock.json']) {
    fs.copyFileSync(path.join(here, 'lighthouse', file), path.join(tree, file));
  }
  execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--ignore-scripts'], { cwd: tree, stdio: 'inherit' });
  fs.writeFileSync(stamp, '');
  return cli;
}

// Each figure: its name, where Lighthouse's report has it, and its unit.
const figures = [
  ['Performance score', (report) => report.categories.performance.score * 100, ''],
  ['First Contentful Paint', (report) => report.audits['first-contentful-paint'].numericValue / 1000, ' s'],
  ['Largest Contentful Paint', (report) => report.audits['largest-contentful-paint'].numericValue / 1000, ' s'],
  ['Total Blocking Time', (report) => report.audits['total-blocking-time'].numericValue, ' ms'],
  ['Time to Interactive', (report) => report.audits.interactive.numericValue / 1000, ' s'],
  ['Speed Index', (report) => report.audits['speed-index'].numericValue / 1000, ' s'],
  ['Cumulative Layout Shift', (report) => report.audits['cumulative-layout-shift'].numericValue, ''],
  ['Accessibility', (report) => report.categories.accessibility.score * 100, ''],
  ['SEO', (report) => report.categories.seo.score * 100, ''],
  ['Best Practices', (report) => report.categories['best-practices'].score * 100, ''],
];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function shown(value, unit) {
  if (unit === ' s') return value.toFixed(2);
  if (unit === ' ms') return value.toFixed(0);
  return Number.isInteger(value) ? String(value) : value.toFixed(3);
}

async function main() {
  const cli = installLighthouse();
  const site = await serveSite(siteDir, { gzip: true, caching: true });
  const reports = [];
  const out = fs.mkdtempSync(path.join(path.dirname(siteDir), 'lighthouse-'));
  try {
    for (let run = 0; run < runs; run += 1) {
      const output = path.join(out, `run-${run}.json`);
      // Asynchronously: this very process serves the site meanwhile.
      await promisify(execFile)(process.execPath, [cli, `${site.origin}/`, '--quiet', '--output=json', `--output-path=${output}`,
        '--form-factor=mobile', '--only-categories=performance,accessibility,best-practices,seo',
        '--chrome-flags=--headless=new --no-sandbox'], { env: { ...process.env, CHROME_PATH: chromium } });
      reports.push(JSON.parse(fs.readFileSync(output, 'utf8')));
    }
  } finally {
    await site.close();
    fs.rmSync(out, { recursive: true, force: true });
  }
  console.log(`Lighthouse ${reports[0].lighthouseVersion}, mobile, ${runs} runs on ${siteDir} (gzip, 127.0.0.1)`);
  for (const [name, read, unit] of figures) {
    const values = reports.map(read);
    console.log(`  ${name.padEnd(26)} ${(shown(median(values), unit) + unit).padStart(9)}   ` +
      `(${values.map((value) => shown(value, unit)).join(', ')})`);
  }
  const failing = new Set();
  for (const report of reports) {
    for (const category of ['performance', 'accessibility', 'best-practices', 'seo']) {
      for (const { id } of report.categories[category].auditRefs) {
        const audit = report.audits[id];
        if (audit.scoreDisplayMode === 'binary' && audit.score === 0) failing.add(`${category}: ${audit.title}`);
      }
    }
  }
  if (failing.size > 0) console.log(`  Failed audits in some run: ${[...failing].join('; ')}`);
  const weights = reports[0].audits['total-byte-weight'];
  if (weights) console.log(`  Bytes transferred (run 1): ${(weights.numericValue / 1024).toFixed(1)} KB`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
