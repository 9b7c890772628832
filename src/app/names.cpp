#include "app/names.hpp"

#include "input/key_decoder.hpp"

namespace {

using input::TextEncoding;

bool within(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

unsigned char byte_at(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

bool is_c0_or_del(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// One character of a line: how many bytes it has, and whether a name keeps it.
struct Character {
  std::size_t length;
  bool kept;
};

// ------------------------------------------------------------------ UTF-8

// C0, DEL, C1 (U+0080-U+009F is 0xC2 0x80 to 0xC2 0x9F), and any byte
// beyond ASCII that is no part of a whole character.
Character utf8_character(std::string_view text, std::size_t at) {
  const std::size_t length = input::whole_utf8_length(text.substr(at));
  const unsigned char first = byte_at(text, at);
  if (length == 1) return {1, first < 0x80 && !is_c0_or_del(first)};
  const bool c1 = length == 2 && first == 0xC2 && within(byte_at(text, at + 1), 0x80, 0x9F);
  return {length, !c1};
}

// ------------------------------------------------------------------ code pages

// The lead bytes of each double-byte code page, as Windows' own tables give
// them (IsDBCSLeadByteEx), and the bytes that may follow a lead byte.
bool is_lead_byte(TextEncoding encoding, unsigned char byte) {
  if (encoding == TextEncoding::shift_jis) return within(byte, 0x81, 0x9F) || within(byte, 0xE0, 0xFC);
  return within(byte, 0x81, 0xFE);  // 936, 949, 950
}

bool is_trail_byte(TextEncoding encoding, unsigned char byte) {
  switch (encoding) {
    case TextEncoding::shift_jis: return within(byte, 0x40, 0x7E) || within(byte, 0x80, 0xFC);
    case TextEncoding::korean:
      return within(byte, 0x41, 0x5A) || within(byte, 0x61, 0x7A) || within(byte, 0x81, 0xFE);
    case TextEncoding::big5: return within(byte, 0x40, 0x7E) || within(byte, 0xA1, 0xFE);
    default: return within(byte, 0x40, 0x7E) || within(byte, 0x80, 0xFE);  // 936
  }
}

Character double_byte_character(std::string_view text, std::size_t at, TextEncoding encoding) {
  const unsigned char first = byte_at(text, at);
  if (!is_lead_byte(encoding, first)) return {1, !is_c0_or_del(first)};
  const bool has_trail = at + 1 < text.size() && is_trail_byte(encoding, byte_at(text, at + 1));
  return has_trail ? Character{2, true} : Character{1, false};
}

Character character_at(std::string_view text, std::size_t at, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::utf8: return utf8_character(text, at);
    case TextEncoding::single_byte: return {1, !is_c0_or_del(byte_at(text, at))};
    default: return double_byte_character(text, at, encoding);
  }
}

}  // namespace

std::string keep_name(std::string_view line, TextEncoding encoding) {
  std::string name;
  std::size_t kept = 0;
  for (std::size_t at = 0; at < line.size() && kept < longest_name;) {
    const Character character = character_at(line, at, encoding);
    if (character.kept) {
      name += line.substr(at, character.length);
      ++kept;
    }
    at += character.length;
  }
  return name;
}
