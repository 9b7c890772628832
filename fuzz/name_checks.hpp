#pragma once
// The name rule worked out again from the encodings themselves, for the fuzz
// targets that see names to hold the game's keep_name against. Where a
// character ends is asked of the C library: its UTF-8 decoder, and its own
// table of each double-byte code page (iconv). What the game then keeps is
// its rule, said here in its own words:
//
// - a name is the first 19 characters of the line that are not controls;
// - the controls are the C0 controls, DEL and, in UTF-8, the C1 controls
//   (U+0080 to U+009F);
// - in UTF-8, a byte that begins no character (every such byte is beyond
//   ASCII) is a character of its own, and dropped: it is no text in UTF-8;
// - in a single-byte code page every byte is a character, and 0x80 to 0xFF
//   are letters;
// - in a double-byte code page a lead byte and the trail byte after it are
//   one character; a lead byte with no trail byte after it is dropped.
//
// The lead bytes are the game's choice: Windows' tables of them
// (IsDBCSLeadByteEx), which count every row of two-byte characters, assigned
// or not. The trail bytes are the C library's: every byte that ends a
// two-byte character its table of the code page decodes.

#include "input/text_encoding.hpp"
#include "property.hpp"
#include "utf8_reference.hpp"

#include <array>
#include <cstddef>
#include <iconv.h>
#include <string>
#include <string_view>

namespace name_checks {

using input::TextEncoding;

inline constexpr std::size_t characters_kept = 19;

inline bool is_c0_or_del(char32_t code_point) { return code_point < 0x20 || code_point == 0x7F; }

inline bool is_utf8_control(char32_t code_point) {
  return is_c0_or_del(code_point) || (code_point >= 0x80 && code_point <= 0x9F);
}

// ------------------------------------------------------------------ code pages

struct CodePage {
  std::array<bool, 256> lead{};
  std::array<bool, 256> trail{};
};

inline const char* iconv_name(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::shift_jis: return "CP932";
    case TextEncoding::gbk: return "CP936";
    case TextEncoding::korean: return "CP949";
    default: return "CP950";
  }
}

// Windows' lead bytes: 0x81 to 0xFE, but in Shift_JIS not the single bytes
// of half-width katakana (0xA0 to 0xDF) nor 0xFD and 0xFE.
inline bool windows_lead(TextEncoding encoding, unsigned byte) {
  if (byte < 0x81 || byte > 0xFE) return false;
  if (encoding != TextEncoding::shift_jis) return true;
  return !(byte >= 0xA0 && byte <= 0xDF) && byte < 0xFD;
}

// How many characters the C library decodes from `bytes`, or -1 if it
// refuses them.
inline int decoded_characters(iconv_t table, std::string_view bytes) {
  iconv(table, nullptr, nullptr, nullptr, nullptr);
  std::string in(bytes);
  char* in_at = in.data();
  std::size_t in_left = in.size();
  std::array<char, 32> out{};
  char* out_at = out.data();
  std::size_t out_left = out.size();
  if (iconv(table, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1) || in_left != 0) return -1;
  return static_cast<int>((out.size() - out_left) / 4);  // UTF-32: four bytes a character
}

inline CodePage code_page_of(TextEncoding encoding) {
  const iconv_t table = iconv_open("UTF-32LE", iconv_name(encoding));
  require(table != reinterpret_cast<iconv_t>(-1), "the C library has the double-byte code page");
  CodePage page;
  for (unsigned first = 0; first < 256; ++first) {
    page.lead[first] = windows_lead(encoding, first);
    const char single[] = {static_cast<char>(first)};
    if (decoded_characters(table, {single, 1}) == 1) {
      require(!page.lead[first], "no byte the code page reads alone is a lead byte");
      continue;
    }
    for (unsigned second = 0; second < 256; ++second) {
      const char pair[] = {static_cast<char>(first), static_cast<char>(second)};
      if (decoded_characters(table, {pair, 2}) != 1) continue;
      require(page.lead[first], "every byte that begins a two-byte character is a lead byte");
      page.trail[second] = true;
    }
  }
  iconv_close(table);
  return page;
}

inline const CodePage& code_page(TextEncoding encoding) {
  static const std::array<CodePage, 4> pages = {code_page_of(TextEncoding::shift_jis), code_page_of(TextEncoding::gbk),
                                                code_page_of(TextEncoding::korean), code_page_of(TextEncoding::big5)};
  switch (encoding) {
    case TextEncoding::shift_jis: return pages[0];
    case TextEncoding::gbk: return pages[1];
    case TextEncoding::korean: return pages[2];
    default: return pages[3];
  }
}

// ------------------------------------------------------------------ characters

struct Character {
  std::size_t length;
  bool kept;
};

inline Character character_at(std::string_view line, TextEncoding encoding) {
  const auto first = static_cast<unsigned char>(line.front());
  switch (encoding) {
    case TextEncoding::single_byte: return {1, !is_c0_or_del(first)};
    case TextEncoding::utf8: {
      const utf8_reference::Character character = utf8_reference::character_at(line);
      if (character.length == 0) return {1, false};
      return {character.length, !is_utf8_control(character.code_point)};
    }
    default: {
      const CodePage& page = code_page(encoding);
      if (!page.lead[first]) return {1, !is_c0_or_del(first)};
      const bool has_trail = line.size() > 1 && page.trail[static_cast<unsigned char>(line[1])];
      return has_trail ? Character{2, true} : Character{1, false};
    }
  }
}

// The name the rule keeps of a typed line.
inline std::string kept_name(std::string_view line, TextEncoding encoding) {
  std::string name;
  std::size_t kept = 0;
  while (!line.empty() && kept < characters_kept) {
    const Character character = character_at(line, encoding);
    if (character.kept) {
      name.append(line.substr(0, character.length));
      ++kept;
    }
    line.remove_prefix(character.length);
  }
  return name;
}

// How many characters a name has, kept or not.
inline std::size_t characters_in(std::string_view name, TextEncoding encoding) {
  std::size_t count = 0;
  for (; !name.empty(); ++count) name.remove_prefix(character_at(name, encoding).length);
  return count;
}

}  // namespace name_checks
