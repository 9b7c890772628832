#pragma once
// What a kept name may hold, judged from the encodings' own definitions and
// not from the name rule, so that the two are checked against each other:
// no C0 control or DEL; in UTF-8 no C1 control, as a character or as a
// stray byte; in a double-byte code page no lead byte without its trail.
// Shared by the fuzz targets that see names.

#include "platform/text_encoding.hpp"
#include "property.hpp"

#include <cstddef>
#include <string_view>

namespace name_checks {

using platform::TextEncoding;

inline bool within(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

inline bool is_c0_or_del(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

inline unsigned char at(std::string_view text, std::size_t index) { return static_cast<unsigned char>(text[index]); }

inline std::size_t well_formed_utf8_length(std::string_view text, std::size_t start) {
  const unsigned char lead = at(text, start);
  std::size_t length = 1;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (within(lead, 0xC2, 0xDF)) length = 2;
  if (within(lead, 0xE0, 0xEF)) length = 3;
  if (within(lead, 0xF0, 0xF4)) length = 4;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (length == 1 || start + length > text.size()) return 0;
  if (!within(at(text, start + 1), low, high)) return 0;
  for (std::size_t next = start + 2; next < start + length; ++next) {
    if (!within(at(text, next), 0x80, 0xBF)) return 0;
  }
  return length;
}

inline bool is_lead(TextEncoding encoding, unsigned char byte) {
  return encoding == TextEncoding::shift_jis ? within(byte, 0x81, 0x9F) || within(byte, 0xE0, 0xFC)
                                             : within(byte, 0x81, 0xFE);
}

inline bool is_trail(TextEncoding encoding, unsigned char byte) {
  switch (encoding) {
    case TextEncoding::shift_jis: return within(byte, 0x40, 0x7E) || within(byte, 0x80, 0xFC);
    case TextEncoding::korean:
      return within(byte, 0x41, 0x5A) || within(byte, 0x61, 0x7A) || within(byte, 0x81, 0xFE);
    case TextEncoding::big5: return within(byte, 0x40, 0x7E) || within(byte, 0xA1, 0xFE);
    default: return within(byte, 0x40, 0x7E) || within(byte, 0x80, 0xFE);
  }
}

// The characters of a kept name, each checked to be one the rule keeps; the
// count of them.
inline std::size_t checked_characters(std::string_view name, TextEncoding encoding) {
  std::size_t characters = 0;
  for (std::size_t start = 0; start < name.size(); ++characters) {
    const unsigned char first = at(name, start);
    require(!is_c0_or_del(first), "no C0 control or DEL in a name");
    if (encoding == TextEncoding::utf8) {
      const std::size_t length = well_formed_utf8_length(name, start);
      if (length == 0) {
        // A byte that begins no well-formed character stands alone; the
        // rule keeps it unless a terminal could take it for a C1 control.
        require(!within(first, 0x80, 0x9F), "no stray C1 byte in a UTF-8 name");
        ++start;
      } else {
        require(!(first == 0xC2 && within(at(name, start + 1), 0x80, 0x9F)), "no C1 control in a UTF-8 name");
        start += length;
      }
    } else if (encoding == TextEncoding::single_byte || !is_lead(encoding, first)) {
      ++start;
    } else {
      require(start + 1 < name.size() && is_trail(encoding, at(name, start + 1)),
              "a lead byte of a double-byte name has its trail byte");
      start += 2;
    }
  }
  return characters;
}

}  // namespace name_checks
