// The player's language in the browser build: the page says it, before the
// game starts, as `Module.gameLanguages`, an array of language tags most
// wanted first (what navigator.languages gives, or the one a player picked:
// ["pt-BR", "pt", "en"]), or one string of tags separated by colons. The
// game reads it once, when it starts; without it the game is in English.
// The page shows UTF-8, so translated text goes to it as it is.
//
// The catalogs are not in the game's code: the page would download every
// language before its first frame. The game picks its catalog from the
// names the build gives it, then asks the page for that one's bytes, as
// `Module.gameCatalog(name)`, a promise of a Uint8Array (or of nothing,
// when it cannot be had: the game is then in English).

#include "platform/platform.hpp"
#include "text/language.hpp"
#include "text/translation.hpp"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>
#include <vector>

// Writes the list, colon-separated in UTF-8, into `buffer` as far as it
// fits and gives its whole length.
EM_JS(int, page_languages, (char* buffer, int size), {
  const wanted = Module.gameLanguages;
  const list = Array.isArray(wanted) ? wanted.join(':') : (typeof wanted === 'string' ? wanted : "");
  const bytes = new TextEncoder().encode(list);
  HEAPU8.set(bytes.subarray(0, size), buffer);
  return bytes.length;
});

// Fetches the catalog `name` through the page and gives its length, 0 for
// none; its bytes wait in the module for catalog_copy.
EM_ASYNC_JS(int, catalog_fetch, (const char* name), {
  Module.fetchedCatalog = null;
  if (typeof Module.gameCatalog !== 'function') return 0;
  try {
    const bytes = await Module.gameCatalog(UTF8ToString(name));
    if (bytes instanceof Uint8Array) Module.fetchedCatalog = bytes;
  } catch (error) {
    console.warn('No catalog for ' + UTF8ToString(name) + ': ' + error);
  }
  return Module.fetchedCatalog ? Module.fetchedCatalog.length : 0;
});

EM_JS(void, catalog_copy, (unsigned char* buffer), {
  HEAPU8.set(Module.fetchedCatalog, buffer);
  Module.fetchedCatalog = null;
});

namespace {

std::vector<std::string_view> names_of_the_site() {
  std::vector<std::string_view> names;
  std::string_view list = TALLYQUIBBLE_CATALOG_NAMES;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    names.push_back(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return names;
}

}  // namespace

// The one catalog the player's wishes pick, fetched once, the first time
// the game asks what it has.
std::span<const text::BuiltInCatalog> text::built_in_catalogs() {
  static std::vector<unsigned char> bytes;
  static std::vector<BuiltInCatalog> fetched = [] {
    const std::vector<std::string_view> names = names_of_the_site();
    const std::string name(chosen_catalog(platform::language_wish(), names));
    std::vector<BuiltInCatalog> catalogs;
    if (name.empty()) return catalogs;
    bytes.resize(static_cast<std::size_t>(catalog_fetch(name.c_str())));
    if (bytes.empty()) return catalogs;
    catalog_copy(bytes.data());
    for (const std::string_view known : names) {
      if (known == name) catalogs.push_back({known, bytes});
    }
    return catalogs;
  }();
  return fetched;
}

namespace platform {

LanguageWish language_wish() {
  char list[256];
  const int length = page_languages(list, static_cast<int>(sizeof list));
  return {std::string(list, static_cast<std::size_t>(length < 0 ? 0 : length > 256 ? 256 : length)), {}};
}

std::string screen_text(std::string_view utf8) { return std::string(utf8); }

}  // namespace platform
