#pragma once
// UTF-8 as the C library reads and writes it, for the fuzz targets to hold
// the game's own decoding against. The C library decides what a character
// is (its decoder refuses overlong forms and surrogates); the game adds one
// rule of its own in plain words below: Unicode ends at U+10FFFF, and the C
// library still reads the old longer forms beyond it.
//
// Nothing here looks at byte ranges: whether bytes are a character, or the
// beginning of one, is asked of mbrtoc32 and c32rtomb in a UTF-8 locale.

#include "property.hpp"

#include <climits>
#include <clocale>
#include <cstddef>
#include <cuchar>
#include <cwchar>
#include <locale.h>
#include <string>
#include <string_view>
#include <unordered_set>

namespace utf8_reference {

inline constexpr char32_t last_code_point = 0x10FFFF;

// The C library's UTF-8 locale, made current only while it is asked, so the
// code under test runs in whatever locale it would otherwise.
class Utf8Locale {
 public:
  Utf8Locale() {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    require(utf8 != static_cast<locale_t>(nullptr), "the C library has a UTF-8 locale");
    previous_ = uselocale(utf8);
  }
  ~Utf8Locale() { uselocale(previous_); }
  Utf8Locale(const Utf8Locale&) = delete;
  Utf8Locale& operator=(const Utf8Locale&) = delete;

 private:
  locale_t previous_;
};

struct Character {
  std::size_t length = 0;  // 0: the bytes begin no character
  char32_t code_point = 0;
};

// The character the bytes begin with, as the C library decodes it, if the
// game counts it as one.
inline Character character_at(std::string_view bytes) {
  if (bytes.empty()) return {};
  const Utf8Locale locale;
  std::mbstate_t state{};
  char32_t code_point = 0;
  const std::size_t used = std::mbrtoc32(&code_point, bytes.data(), bytes.size(), &state);
  if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) ||
      used == static_cast<std::size_t>(-3)) {
    return {};
  }
  if (code_point > last_code_point) return {};
  return {used == 0 ? 1 : used, code_point};  // 0: it read a NUL, one byte
}

// Whether the bytes are exactly one character.
inline bool is_character(std::string_view bytes) { return character_at(bytes).length == bytes.size(); }

// Every beginning of a character too short to be one: what the C library
// writes for each code point the game counts, cut after each of its bytes
// but the last.
inline const std::unordered_set<std::string>& beginnings() {
  static const std::unordered_set<std::string> all = [] {
    std::unordered_set<std::string> found;
    const Utf8Locale locale;
    std::string previous;
    for (char32_t code_point = 0; code_point <= last_code_point; ++code_point) {
      char written[MB_LEN_MAX];
      std::mbstate_t state{};
      const std::size_t length = std::c32rtomb(written, code_point, &state);
      if (length == static_cast<std::size_t>(-1)) continue;  // a surrogate: no character
      // Code points in order share their beginnings; only new ones are added.
      std::size_t shared = 0;
      while (shared < length && shared < previous.size() && previous[shared] == written[shared]) ++shared;
      for (std::size_t cut = shared + 1; cut < length; ++cut) found.emplace(written, cut);
      previous.assign(written, length);
    }
    return found;
  }();
  return all;
}

inline bool is_beginning(std::string_view bytes) { return beginnings().count(std::string(bytes)) != 0; }

}  // namespace utf8_reference
