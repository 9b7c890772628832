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

#include <algorithm>
#include <array>
#include <memory>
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
EM_ASYNC_JS(int, catalog_fetch, (const char* name, int length), {
  Module.fetchedCatalog = null;
  if (typeof Module.gameCatalog !== 'function') return 0;
  try {
    const bytes = await Module.gameCatalog(UTF8ToString(name, length));
    if (bytes instanceof Uint8Array) Module.fetchedCatalog = bytes;
  } catch (error) {
    console.warn('No catalog for ' + UTF8ToString(name, length) + ': ' + error);
  }
  return Module.fetchedCatalog ? Module.fetchedCatalog.length : 0;
});

EM_JS(void, catalog_copy, (unsigned char* buffer), {
  HEAPU8.set(Module.fetchedCatalog, buffer);
  Module.fetchedCatalog = null;
});

namespace {

// The languages the site carries a catalog for, as the build names them
// ("de,es,..."), split as the game is compiled.
constexpr std::string_view site_list = TALLYQUIBBLE_CATALOG_NAMES;
constexpr std::size_t site_count =
    site_list.empty() ? 0 : static_cast<std::size_t>(std::count(site_list.begin(), site_list.end(), ',')) + 1;
constexpr std::array<std::string_view, site_count> site_names = [] {
  std::array<std::string_view, site_count> names{};
  std::string_view list = site_list;
  for (std::string_view& name : names) {
    const std::size_t comma = std::min(list.find(','), list.size());
    name = list.substr(0, comma);
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
  return names;
}();

}  // namespace

// The one catalog the player's wishes pick, fetched once, the first time
// the game asks what it has.
std::span<const text::BuiltInCatalog> text::built_in_catalogs() {
  static std::unique_ptr<unsigned char[]> bytes;
  static BuiltInCatalog fetched;
  static bool asked = false;
  if (!asked) {
    asked = true;
    const std::string_view name = chosen_catalog(platform::language_wish(), site_names);
    const int size = name.empty() ? 0 : catalog_fetch(name.data(), static_cast<int>(name.size()));
    if (size > 0) {
      bytes.reset(new unsigned char[static_cast<std::size_t>(size)]);
      catalog_copy(bytes.get());
      fetched = {name, {bytes.get(), static_cast<std::size_t>(size)}};
    }
  }
  if (fetched.bytes.empty()) return {};
  return {&fetched, 1};
}

extern "C" {

// The side question's two keys in the language in use, even's in the high
// byte, odd's in the low: the page's pad shows them as the question does.
EMSCRIPTEN_KEEPALIVE int tallyquibble_side_keys() {
  const text::SideKeys keys = text::side_keys();
  return keys.even << 8 | keys.odd;
}

}  // extern "C"

namespace platform {

LanguageWish language_wish() {
  char list[256];
  const int length = page_languages(list, static_cast<int>(sizeof list));
  return {std::string(list, static_cast<std::size_t>(length < 0 ? 0 : length > 256 ? 256 : length)), {}};
}

// The page's one catalog is the one it fetched above.
std::optional<std::vector<unsigned char>> installed_catalog(std::string_view) { return std::nullopt; }

std::string screen_text(std::string_view utf8) { return std::string(utf8); }

}  // namespace platform
