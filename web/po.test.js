// The page's catalogs, web/po: the template is what xgettext makes of the
// page's sources now (web/po/update.sh), and each language's PO file passes
// msgfmt's checks, translates every message of the template, none fuzzy,
// and keeps every {name} of a message, for the page fills them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { catalogOf, readPo, tagOfPoFile } from './po_catalog.js';
import { languages } from './language.js';

const po = new URL('po/', import.meta.url);
const poFolder = path.resolve(new URL('po/', import.meta.url).pathname);
const gettext = spawnSync('xgettext', ['--version']).status === 0 ? false : 'xgettext (GNU gettext) not found';
const template = fs.readFileSync(new URL('page.pot', po), 'utf8');
const messages = readPo(template).filter((entry) => entry.msgid !== '');
const poFiles = fs.readdirSync(po).filter((name) => name.endsWith('.po')).sort();
/** @param {string} text */
const placeholders = (text) => [...text.matchAll(/\{\w+\}/g)].map((found) => found[0]).sort();
// The template but its date, which each run of xgettext writes anew.
/** @param {string} text */
const undated = (text) => text.replace(/^"POT-Creation-Date: .*\n/m, '');

test('po: page.pot is what web/po/update.sh makes of the page\'s sources now', { skip: gettext }, () => {
  const made = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'page-pot-')), 'page.pot');
  try {
    execFileSync('sh', [path.join(poFolder, 'update.sh'), made], { stdio: ['ignore', 'ignore', 'ignore'] });
    assert.equal(undated(template), undated(fs.readFileSync(made, 'utf8')),
      'the page\'s words changed: run sh web/po/update.sh and translate what it marks');
  } finally {
    fs.rmSync(path.dirname(made), { recursive: true, force: true });
  }
});

test('po: a catalog for every language of the menu but English, and no other', () => {
  assert.deepEqual(poFiles.map(tagOfPoFile).sort(), languages.map((language) => language.tag).filter((tag) => tag !== 'en').sort());
});

for (const name of poFiles) {
  test(`po: ${name} passes msgfmt --check`, { skip: gettext }, () => {
    const checked = spawnSync('msgfmt', ['--check', '--output-file=/dev/null', path.join(poFolder, name)], { encoding: 'utf8' });
    assert.equal(checked.status, 0, checked.stderr);
  });

  test(`po: ${name} translates every message of the template, none fuzzy, each {name} kept`, () => {
    const entries = readPo(fs.readFileSync(new URL(name, po), 'utf8'));
    const header = entries.find((entry) => entry.msgid === '');
    assert.match(String(header?.msgstr), new RegExp(`^Language: ${name.replace('.po', '')}$`, 'm'));
    const catalog = catalogOf(fs.readFileSync(new URL(name, po), 'utf8'));
    for (const { msgid } of messages) {
      const entry = entries.find((found) => found.msgid === msgid);
      assert.ok(entry && entry.msgstr !== '', `${name}: "${msgid}" is not translated`);
      assert.ok(!entry.flags.includes('fuzzy'), `${name}: "${msgid}" is fuzzy`);
      assert.equal(catalog[msgid], entry.msgstr);
      assert.deepEqual(placeholders(entry.msgstr), placeholders(msgid), `${name}: "${entry.msgstr}"`);
    }
    // Nothing obsolete or unknown to the template.
    assert.deepEqual(entries.filter((entry) => entry.msgid !== '').map((entry) => entry.msgid).sort(),
      messages.map((entry) => entry.msgid).sort());
  });
}

/** @type {{ name: string, text: string, catalog: Record<string, string> }[]} */
const readerCases = [
  { name: 'strings on several lines, escapes', text: 'msgid ""\n"a \\"b\\"\\n"\n"c"\nmsgstr "x\\ty"\n',
    catalog: { 'a "b"\nc': 'x\ty' } },
  { name: 'a fuzzy entry and an untranslated one are left out', text: '#,fuzzy\nmsgid "f"\nmsgstr "g"\n\n#, c-format, fuzzy\nmsgid "a"\nmsgstr "b"\n\nmsgid "c"\nmsgstr ""\n\nmsgid "d"\nmsgstr "e"\n',
    catalog: { d: 'e' } },
  { name: 'the header is no message', text: 'msgid ""\nmsgstr "Language: de\\n"\n\n#. a note\n#: main.js\nmsgid "k"\nmsgstr "K"\n',
    catalog: { k: 'K' } },
];
for (const { name, text, catalog } of readerCases) {
  test(`po reader: ${name}`, () => assert.deepEqual(catalogOf(text), catalog));
}

test('po reader: what is no PO is refused, with its line', () => {
  assert.throws(() => readPo('msgid "a"\nmsgstr "b\n'), /line 2/);
  assert.throws(() => readPo('msgstr "b"\n'), /line 1: a msgstr without its msgid/);
  assert.throws(() => readPo('msgid "a"\nmsgstr[0] "b"\n'), /line 2/);
});
