// @ts-check
// The page's own words in the player's language. Each is a gettext message:
// xgettext finds them where pageText, pageParts and pageWord are called
// (web/po/update.sh), translators translate them in web/po/LL.po, and the
// build bundles the catalogs (build_site.mjs). A message's {name} stands for
// what the page puts there: a value, or an element of the page kept as it is.
// index.html says the words in English, for the first paint, for search
// engines and for a browser without the script; translatePage puts the
// player's in their place, from the table below.

/** @typedef {Record<string, string>} Catalog a language's messages: msgid to msgstr */

/**
 * Marks a message for xgettext where it is only named; it is looked up where
 * it is used.
 * @param {string} msgid
 */
export const pageWord = (msgid) => msgid;

/**
 * A message split at its {name}s, each replaced by what `fill` gives; a
 * name it has not is kept as written.
 * @template T
 * @param {string} message
 * @param {Record<string, T>} fill
 * @returns {(string | T)[]}
 */
function split(message, fill) {
  return message.split(/(\{\w+\})/).filter((piece) => piece !== '')
    .map((piece) => (/^\{\w+\}$/.test(piece) && piece.slice(1, -1) in fill ? fill[piece.slice(1, -1)] : piece));
}

/**
 * The page's words in one language; with no catalog (or a message it
 * lacks), English.
 * @param {Catalog} [catalog]
 */
export function translator(catalog = {}) {
  /** @param {string} msgid */
  const translated = (msgid) => (Object.hasOwn(catalog, msgid) && catalog[msgid] !== '' ? catalog[msgid] : msgid);
  return {
    /**
     * @param {string} msgid
     * @param {Record<string, string>} [values] what each {name} stands for
     */
    pageText: (msgid, values = {}) => split(translated(msgid), values).join(''),
    /**
     * The message as the children of an element: its text, and the nodes
     * its {name}s stand for.
     * @param {string} msgid
     * @param {Record<string, Node>} nodes
     */
    pageParts: (msgid, nodes) => split(translated(msgid), nodes),
  };
}

/** @typedef {ReturnType<typeof translator>} Words */

/**
 * Where index.html has the page's words: an element, the attribute that
 * holds them (or its text), and for a message with {name}s, the element
 * inside it each stands for.
 * @type {{ at: string, attribute?: string, word: string, keep?: Record<string, string> }[]}
 */
export const placedWords = [
  // TRANSLATORS: the page's title, as a browser's tab shows it: the game's
  // name, kept as it is unless your language writes it in its own letters.
  { at: 'title', word: pageWord('Tallyquibble') },
  { at: 'meta[name="description"]', attribute: 'content',
    word: pageWord('Tallyquibble: reach an even or odd number with + - * / and the digits 0 to 9, each used once.') },
  { at: '#language-label .label-text', word: pageWord('Language') },
  { at: '#language-note', word: pageWord('Choosing a language starts a new game.') },
  { at: '#how-to-play .at-desk', word: pageWord('Keys go straight to the game as you press them, without Enter.') },
  { at: '#how-to-play .on-touch', word: pageWord('Each tap of a key below goes straight to the game.') },
  // TRANSLATORS: {operators} is the list of the four keys, (+ - * /).
  { at: '#how-to-play .move', word: pageWord('A move is an operator {operators}, then a digit.'),
    keep: { operators: '.operators' } },
  { at: '#how-to-play .name', word: pageWord('Type a name and end it with Enter.') },
  { at: '#terminal', attribute: 'aria-label', word: pageWord('The game\'s console') },
  // TRANSLATORS: over the game's console when it has not the keyboard's focus.
  { at: '#click-to-play', word: pageWord('Click to play') },
  // TRANSLATORS: the name of the group of keys on a touch screen, for screen readers.
  { at: '#pad', attribute: 'aria-label', word: pageWord('Keys') },
  { at: '#name-hint .hint', word: pageWord('Type your name with your phone\'s keyboard, then Enter.') },
  { at: '#show-keyboard', word: pageWord('Open the keyboard') },
  // TRANSLATORS: the key that deletes the last character, for screen readers.
  { at: '#pad [data-key="Backspace"]', attribute: 'aria-label', word: pageWord('Backspace') },
  // TRANSLATORS: the key that ends a name, for screen readers.
  { at: '#pad [data-key="Enter"]', attribute: 'aria-label', word: pageWord('Enter') },
  // TRANSLATORS: the wide key that answers "press any key to go on".
  { at: '#continue', word: pageWord('Continue') },
  { at: '#play-again', word: pageWord('Play again') },
];

/**
 * Puts the page's words in the language of `words`, and says the language
 * as `<html lang>`.
 * @param {Document} document
 * @param {Words} words
 * @param {string} lang
 */
export function translatePage(document, words, lang) {
  document.documentElement.lang = lang;
  // The manifest an installed page is named and described by: the build
  // writes one in each language (build_site.mjs); index.html names the
  // English one, which this keeps to go back to.
  const manifest = document.querySelector('link[rel="manifest"]');
  if (manifest && (lang !== 'en' || manifest.hasAttribute('data-english'))) {
    if (!manifest.hasAttribute('data-english')) manifest.setAttribute('data-english', String(manifest.getAttribute('href')));
    manifest.setAttribute('href', lang === 'en' ? String(manifest.getAttribute('data-english')) : `manifest-${lang}.webmanifest`);
  }
  for (const { at, attribute, word, keep } of placedWords) {
    const element = document.querySelector(at);
    if (!element) throw new Error(`the page has no ${at}`);
    if (attribute) {
      element.setAttribute(attribute, words.pageText(word));
    } else if (keep) {
      const kept = Object.fromEntries(Object.entries(keep).map(([name, selector]) => {
        const inside = element.querySelector(selector);
        if (!inside) throw new Error(`the page has no ${selector} in ${at}`);
        return [name, inside];
      }));
      element.replaceChildren(...words.pageParts(word, kept));
    } else {
      element.textContent = words.pageText(word);
    }
  }
}

/**
 * The words of the site's manifest, what a phone shows of the installed
 * page; the build writes the manifest in every language with them.
 */
export const manifestWords = {
  name: pageWord('Tallyquibble'),
  // TRANSLATORS: the installed page's description, as a phone's app list shows it.
  description: pageWord('Reach an even or odd number with + - * / and the digits 0 to 9, each used once.'),
};
