#include "app/names.hpp"

namespace {

bool within(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// The range the byte after a lead byte must lie in for a well-formed
// character (overlong forms, surrogates and code points past U+10FFFF are
// not), and how many bytes the character has in all; 1 for a byte that
// leads nothing.
struct Lead {
  std::size_t length;
  unsigned char second_low;
  unsigned char second_high;
};

Lead lead_of(unsigned char byte) {
  if (within(byte, 0xC2, 0xDF)) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (within(byte, 0xE1, 0xEF)) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (within(byte, 0xF1, 0xF3)) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {1, 0, 0};
}

// Length in bytes of the character that starts at `at`: the length its lead
// byte announces when the bytes that follow make it well-formed, else 1.
std::size_t character_length(std::string_view text, std::size_t at) {
  const Lead lead = lead_of(static_cast<unsigned char>(text[at]));
  if (lead.length == 1 || at + lead.length > text.size()) return 1;
  if (!within(static_cast<unsigned char>(text[at + 1]), lead.second_low, lead.second_high)) return 1;
  for (std::size_t next = at + 2; next < at + lead.length; ++next) {
    if (!within(static_cast<unsigned char>(text[next]), 0x80, 0xBF)) return 1;
  }
  return lead.length;
}

// C0, DEL, C1 (U+0080-U+009F is 0xC2 0x80 to 0xC2 0x9F), and a stray byte
// of the C1 range.
bool is_control(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first < 0x20 || first == 0x7F || within(first, 0x80, 0x9F);
  return character.size() == 2 && first == 0xC2 &&
         within(static_cast<unsigned char>(character[1]), 0x80, 0x9F);
}

}  // namespace

std::string keep_name(std::string_view line) {
  std::string name;
  std::size_t kept = 0;
  for (std::size_t at = 0; at < line.size() && kept < longest_name;) {
    const std::string_view character = line.substr(at, character_length(line, at));
    at += character.size();
    if (is_control(character)) continue;
    name += character;
    ++kept;
  }
  return name;
}
