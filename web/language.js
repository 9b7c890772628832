// @ts-check
// The player's language: the one the address asks for (?lang=de), else the
// one last chosen in the page's menu on this device, else the first of the
// browser's that the page speaks, else English. The page shows its own
// words in it and hands the game a list of tags that ends at it: the game
// takes the first it has a catalog for, and a list that went on past the
// page's language could make the game speak another (it has no English
// catalog to stop at).

/** The languages the page speaks, each named as its speakers name it. */
export const languages = [
  { tag: 'en', name: 'English' },
  { tag: 'de', name: 'Deutsch' },
  { tag: 'fr', name: 'Français' },
  { tag: 'es', name: 'Español' },
  { tag: 'pt-BR', name: 'Português (Brasil)' },
  { tag: 'ru', name: 'Русский' },
  { tag: 'ja', name: '日本語' },
];

/** Where the menu's choice is kept on the device. */
export const savedLanguageKey = 'tallyquibble.language';

/**
 * A tag as BCP 47 writes it (pt_br and PT-BR are pt-BR), or null for what
 * is no tag at all.
 * @param {string} tag
 */
export function normalTag(tag) {
  const parts = tag.trim().split(/[-_]/);
  if (!/^[a-z]{2,3}$/i.test(parts[0]) || parts.slice(1).some((part) => !/^[a-z0-9]{1,8}$/i.test(part))) return null;
  return parts.map((part, index) => {
    if (index > 0 && part.length === 2) return part.toUpperCase();
    if (index > 0 && part.length === 4) return part[0].toUpperCase() + part.slice(1).toLowerCase();
    return part.toLowerCase();
  }).join('-');
}

/**
 * The page's language for a tag: the same tag, else the one of the same
 * language (de-AT is de, pt and pt-PT are pt-BR, the page's one
 * Portuguese); null when the page does not speak it.
 * @param {string} tag
 */
export function pageLanguageOf(tag) {
  const wanted = normalTag(tag);
  if (!wanted) return null;
  const primary = wanted.split('-')[0];
  const found = languages.find((language) => language.tag === wanted)
    ?? languages.find((language) => language.tag.split('-')[0] === primary);
  return found ? found.tag : null;
}

/**
 * The page's language and the list the game is handed: the tag as wished
 * (a region the game may have a catalog for), then the page's own.
 * @param {{ address: string, saved: string | null, browser: readonly string[] }} wishes
 *   the address's query, the menu's saved choice, navigator.languages
 * @returns {{ page: string, game: string[] }}
 */
export function chooseLanguage({ address, saved, browser }) {
  const asked = new URLSearchParams(address).get('lang');
  for (const wish of [asked, saved, ...browser]) {
    const page = wish ? pageLanguageOf(wish) : null;
    if (wish && page) return { page, game: [...new Set([/** @type {string} */ (normalTag(wish)), page])] };
  }
  return { page: 'en', game: ['en'] };
}

/** The menu's choice on this device, if storage allows one. */
export function savedLanguage() {
  try {
    return window.localStorage.getItem(savedLanguageKey);
  } catch {
    return null;
  }
}

/** @param {string} tag */
export function saveLanguage(tag) {
  try {
    window.localStorage.setItem(savedLanguageKey, tag);
  } catch {
    // Storage refused (a private window): the choice lasts for this visit.
  }
}

/** The player's language, by what this browser says now. */
export function playerLanguage() {
  return chooseLanguage({
    address: window.location.search,
    saved: savedLanguage(),
    browser: window.navigator.languages ?? [window.navigator.language],
  });
}
