// @ts-check
// A reader of gettext PO files, enough for the page's catalogs: each entry's
// msgid and msgstr (strings in C's escapes, on as many lines as they take),
// its flags, and its translator comments. The build bundles what it reads
// (build_site.mjs); the tests check the files by it.

/** @typedef {{ msgid: string, msgstr: string, flags: string[], comments: string[] }} PoEntry */

/** @param {string} quoted a line's string, quotes included */
function unquote(quoted) {
  if (!/^"(?:[^"\\]|\\.)*"$/.test(quoted)) throw new Error(`not a PO string: ${quoted}`);
  /** @type {Record<string, string>} */
  const escapes = { n: '\n', t: '\t', r: '\r', '"': '"', '\\': '\\' };
  return quoted.slice(1, -1).replace(/\\(.)/g, (whole, letter) => {
    if (!(letter in escapes)) throw new Error(`an escape PO files do not use here: ${whole}`);
    return escapes[letter];
  });
}

/**
 * Every entry of a PO file, the header (msgid "") included, in order.
 * @param {string} text
 * @returns {PoEntry[]}
 */
export function readPo(text) {
  /** @type {PoEntry[]} */
  const entries = [];
  /** @type {PoEntry} */
  let entry = { msgid: '', msgstr: '', flags: [], comments: [] };
  /** @type {'msgid' | 'msgstr' | null} */
  let field = null;
  let started = false;
  const finish = () => {
    if (started) entries.push(entry);
    entry = { msgid: '', msgstr: '', flags: [], comments: [] };
    field = null;
    started = false;
  };
  for (const [index, raw] of text.split('\n').entries()) {
    const line = raw.trim();
    try {
      if (line === '') {
        finish();
      } else if (line.startsWith('#')) {
        if (field === 'msgstr') finish();
        if (line.startsWith('#,')) entry.flags.push(...line.slice(2).split(',').map((flag) => flag.trim()));
        else if (line.startsWith('#.')) entry.comments.push(line.slice(2).trim());
      } else if (/^msgid\s/.test(line)) {
        if (field === 'msgstr') finish();
        field = 'msgid';
        started = true;
        entry.msgid = unquote(line.slice(5).trim());
      } else if (/^msgstr\s/.test(line)) {
        if (field !== 'msgid') throw new Error('a msgstr without its msgid');
        field = 'msgstr';
        entry.msgstr = unquote(line.slice(6).trim());
      } else if (line.startsWith('"') && field) {
        entry[field] += unquote(line);
      } else {
        throw new Error(`what the page's catalogs never hold: ${line}`);
      }
    } catch (error) {
      throw new Error(`line ${index + 1}: ${/** @type {Error} */ (error).message}`);
    }
  }
  finish();
  return entries;
}

/**
 * A language's messages, as msgfmt would compile them: neither the header,
 * nor an untranslated or fuzzy entry.
 * @param {string} text a PO file
 * @returns {Record<string, string>}
 */
export function catalogOf(text) {
  return Object.fromEntries(readPo(text)
    .filter((entry) => entry.msgid !== '' && entry.msgstr !== '' && !entry.flags.includes('fuzzy'))
    .map((entry) => [entry.msgid, entry.msgstr]));
}

/**
 * The language tag of a catalog's file name: pt_BR.po is pt-BR.
 * @param {string} name
 */
export const tagOfPoFile = (name) => name.replace(/\.po$/, '').replace(/_/g, '-');
