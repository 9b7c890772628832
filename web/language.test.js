// The player's language: what the address, the menu's saved choice and the
// browser's languages make of it, for the page (its <html lang>) and for
// the game (the list it is handed).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseLanguage, languages, normalTag, pageLanguageOf } from './language.js';

/** @type {{ address: string, saved: string | null, browser: string[], lang: string, game: string[] }[]} */
const cases = [
  { address: '', saved: null, browser: ['de-DE', 'en'], lang: 'de', game: ['de-DE', 'de'] },
  { address: '', saved: null, browser: ['pt-BR', 'pt', 'en'], lang: 'pt-BR', game: ['pt-BR'] },
  // The page's one Portuguese is Brazil's; the game is told both.
  { address: '', saved: null, browser: ['pt-PT', 'en'], lang: 'pt-BR', game: ['pt-PT', 'pt-BR'] },
  { address: '', saved: null, browser: ['ko', 'zh-CN', 'ja'], lang: 'ja', game: ['ja'] },
  { address: '', saved: null, browser: ['ko', 'zh-CN'], lang: 'en', game: ['en'] },
  { address: '', saved: null, browser: [], lang: 'en', game: ['en'] },
  // English wished first ends the list: the game goes no further.
  { address: '', saved: null, browser: ['en-GB', 'de'], lang: 'en', game: ['en-GB', 'en'] },
  // The menu's choice wins over the browser's.
  { address: '', saved: 'fr', browser: ['de', 'en'], lang: 'fr', game: ['fr'] },
  { address: '', saved: 'en', browser: ['ru'], lang: 'en', game: ['en'] },
  // The address wins over both, in any spelling of a tag.
  { address: '?lang=es', saved: 'fr', browser: ['de'], lang: 'es', game: ['es'] },
  { address: '?lang=pt_br', saved: null, browser: ['de'], lang: 'pt-BR', game: ['pt-BR'] },
  { address: '?seed=4&lang=RU', saved: 'ja', browser: [], lang: 'ru', game: ['ru'] },
  // An address or a saved choice the page cannot speak counts for nothing.
  { address: '?lang=ko', saved: null, browser: ['ja'], lang: 'ja', game: ['ja'] },
  { address: '?lang=', saved: 'x-broken!', browser: ['de-AT'], lang: 'de', game: ['de-AT', 'de'] },
  { address: '?lang=<b>', saved: 'klingon', browser: ['fr-CA'], lang: 'fr', game: ['fr-CA', 'fr'] },
];

for (const { address, saved, browser, lang, game } of cases) {
  test(`language: address "${address}", saved ${saved}, browser [${browser}] → ${lang}, the game [${game}]`, () => {
    assert.deepEqual(chooseLanguage({ address, saved, browser }), { page: lang, game });
  });
}

test('language: every language of the menu is its own, by its tag in any case', () => {
  for (const { tag } of languages) {
    assert.equal(pageLanguageOf(tag), tag);
    assert.equal(pageLanguageOf(tag.toUpperCase().replace('-', '_')), tag);
  }
  assert.equal(new Set(languages.map((language) => language.name)).size, languages.length);
});

/** @type {[string, string | null][]} */
const tagCases = [
  ['pt_br', 'pt-BR'], ['ZH_hant_tw', 'zh-Hant-TW'], ['de-DE-1996', 'de-DE-1996'], ['sr-latn', 'sr-Latn'],
  ['de-abcdefgh', 'de-abcdefgh'], ['de-abcdefghi', null], ['de-DE-', null], ['german', null], ['', null],
];
for (const [tag, normal] of tagCases) {
  test(`language: the tag "${tag}" is ${normal}`, () => assert.equal(normalTag(tag), normal));
}
