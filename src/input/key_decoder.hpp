#pragma once
// Where one key press ends in the bytes a console sends: the one rule the
// terminal, the page and the Windows console in UTF-8 read keys by, so a key
// press counts the same on every screen. A pipe has no keys to cut: there
// every byte is one.
//
//   an escape sequence          one key, Escape (the rule of
//                               escape_sequence.hpp)
//   a whole UTF-8 character     one key, Escape: no prompt takes it, nothing
//   beyond ASCII                echoes it, and none of its bytes can pass for
//                               a key a prompt does take
//   a byte that begins no       one key by itself, its own code (a terminal
//   UTF-8 character             in a single-byte encoding sends such bytes)
//   a character cut short       one key, by what it had: by the end of
//   (a byte that cannot go on,  input, by a pause, or by a byte that does
//   the end, a pause)           not fit, which is then the next key
//
// The decisions are pure. A reader asks byte by byte, as bytes arrive, and
// says itself when no more bytes follow at once.

#include "input/escape_sequence.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace input {

inline constexpr int escape_key = 0x1B;

// The bytes a UTF-8 character that begins with `lead` has: 2 to 4, or 1 for
// a byte that begins none (ASCII, a continuation byte, C0, C1, F5 to FF).
constexpr std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

constexpr bool is_utf8_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The byte after a lead is narrower for some leads: that is what rules out
// overlong forms, surrogates and code points beyond U+10FFFF.
constexpr bool fits_after_lead(unsigned char lead, unsigned char next) {
  unsigned char lowest = 0x80;
  unsigned char highest = 0xBF;
  if (lead == 0xE0) lowest = 0xA0;
  if (lead == 0xED) highest = 0x9F;
  if (lead == 0xF0) lowest = 0x90;
  if (lead == 0xF4) highest = 0x8F;
  return next >= lowest && next <= highest;
}

// How many bytes the UTF-8 character at the start of `bytes` has when it is
// whole and well-formed; 1 when the bytes there make none (a byte that leads
// nothing, a character cut off or malformed). Not for an empty view.
constexpr std::size_t whole_utf8_length(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const std::size_t length = utf8_length(lead);
  if (length == 1 || bytes.size() < length || !fits_after_lead(lead, static_cast<unsigned char>(bytes[1]))) return 1;
  for (std::size_t at = 2; at < length; ++at) {
    if (!is_utf8_continuation(static_cast<unsigned char>(bytes[at]))) return 1;
  }
  return length;
}

// The code point of `bytes` when they are exactly one well-formed UTF-8
// character of two bytes or more, else 0.
constexpr char32_t whole_utf8_code(std::string_view bytes) {
  if (bytes.size() < 2 || whole_utf8_length(bytes) != bytes.size()) return 0;
  char32_t code = static_cast<unsigned char>(bytes.front()) & (0x7F >> bytes.size());
  for (const char byte : bytes.substr(1)) code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3F);
  return code;
}

// Whether a key that begins with `first` may have more bytes.
constexpr bool key_may_go_on(unsigned char first) { return first == escape_key || utf8_length(first) > 1; }

// What the byte after the key so far does to it. `key` is not empty and
// began with a byte for which key_may_go_on holds.
constexpr EscapeStep next_key_step(std::string_view key, unsigned char next) {
  const auto first = static_cast<unsigned char>(key.front());
  if (first == escape_key) return next_escape_step(key, next);
  const std::size_t length = utf8_length(first);
  const bool fits = key.size() == 1 ? fits_after_lead(first, next) : is_utf8_continuation(next);
  if (!fits || key.size() >= length) return EscapeStep::not_part;
  return key.size() + 1 == length ? EscapeStep::ends : EscapeStep::goes_on;
}

// The code the game gets for a whole key: a key of one byte is that byte;
// anything longer, an escape sequence or a character beyond ASCII, whole or
// cut short, is Escape.
constexpr int key_code(std::string_view key) {
  return key.size() == 1 ? static_cast<unsigned char>(key.front()) : escape_key;
}

// How many bytes the first key of `bytes` takes when all of them are there
// at once (none is waited for); 0 for no bytes.
constexpr std::size_t key_length(std::string_view bytes) {
  if (bytes.empty()) return 0;
  if (!key_may_go_on(static_cast<unsigned char>(bytes.front()))) return 1;
  std::size_t length = 1;
  while (length < bytes.size()) {
    const EscapeStep step = next_key_step(bytes.substr(0, length), static_cast<unsigned char>(bytes[length]));
    if (step == EscapeStep::not_part) break;
    ++length;
    if (step == EscapeStep::ends) break;
  }
  return length;
}

// Reads the rest of the key that began with `first`, as bytes arrive.
// `following()` gives the next byte if one follows at once, else a negative
// value (none in time, or the end of input); `keep(byte)` hands back a byte
// that is no part of this key, to be the first of the next. Returns the
// key's bytes.
template <typename Following, typename Keep>
std::string read_rest_of_key(unsigned char first, Following following, Keep keep) {
  std::string key(1, static_cast<char>(first));
  if (!key_may_go_on(first)) return key;
  for (;;) {
    const int next = following();
    if (next < 0) return key;
    const EscapeStep step = next_key_step(key, static_cast<unsigned char>(next));
    if (step == EscapeStep::not_part) {
      keep(next);
      return key;
    }
    key.push_back(static_cast<char>(next));
    if (step == EscapeStep::ends) return key;
  }
}

}  // namespace input
