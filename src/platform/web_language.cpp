// The player's language in the browser build: the page says it, before the
// game starts, as `Module.gameLanguages`, an array of language tags most
// wanted first (what navigator.languages gives, or the one a player picked:
// ["pt-BR", "pt", "en"]), or one string of tags separated by colons. The
// game reads it once, when it starts; without it the game is in English.
// The page shows UTF-8, so translated text goes to it as it is.

#include "platform/platform.hpp"

#include <emscripten/emscripten.h>

#include <string>

// Writes the list, colon-separated in UTF-8, into `buffer` as far as it
// fits and gives its whole length.
EM_JS(int, page_languages, (char* buffer, int size), {
  const wanted = Module.gameLanguages;
  const list = Array.isArray(wanted) ? wanted.join(':') : (typeof wanted === 'string' ? wanted : '');
  const bytes = new TextEncoder().encode(list);
  HEAPU8.set(bytes.subarray(0, size), buffer);
  return bytes.length;
});

namespace platform {

LanguageWish language_wish() {
  char list[256];
  const int length = page_languages(list, static_cast<int>(sizeof list));
  return {std::string(list, static_cast<std::size_t>(length < 0 ? 0 : length > 256 ? 256 : length)), {}};
}

std::string screen_text(std::string_view utf8) { return std::string(utf8); }

}  // namespace platform
