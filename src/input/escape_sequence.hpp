#pragma once
// Where a key that a terminal sends as an escape sequence ends. An arrow,
// Home or a function key arrives as Escape and a few more bytes; read one
// byte at a time, each would count as a key of its own. The terminal layer
// asks, byte by byte, whether the next byte still belongs to the key that
// began with Escape; a pure decision, so that it can be tested on its own.
//
// What counts as one key:
//   ESC [ params final  CSI: bytes 0x20-0x3F, then a final byte 0x40-0x7E
//                       (arrows, Home, End, F5 and up, with modifiers)
//   ESC O x             SS3: one printable byte (F1-F4, arrows in
//                       application mode)
//   ESC x               Alt with a printable key
//   ESC                 Escape alone: the terminal layer ends the key when no
//                       byte follows at once.
// A byte that fits none of these (a control, another Escape, a byte beyond
// ASCII) is not part of the key; it is the next key.

#include <cstddef>
#include <string_view>

namespace input {

// A key that is one printable ASCII character: what a prompt echoes, and
// what ends an Alt key or an SS3 key.
constexpr bool is_printable_ascii(int code) { return code >= 0x20 && code <= 0x7E; }

// What the byte after the bytes read so far does to the key.
enum class EscapeStep {
  goes_on,   // part of the key, and more may follow
  ends,      // part of the key, and the last of it
  not_part,  // not part of the key, which ends before it
};

// No key is this long; a longer run is cut here rather than swallowing input.
inline constexpr std::size_t longest_escape_sequence = 32;

// `sequence`: the bytes of the key so far, beginning with Escape (0x1B).
constexpr EscapeStep next_escape_step(std::string_view sequence, unsigned char next) {
  if (sequence.size() == 1) {
    if (next == '[' || next == 'O') return EscapeStep::goes_on;
    return is_printable_ascii(next) ? EscapeStep::ends : EscapeStep::not_part;
  }
  if (sequence[1] == 'O') return is_printable_ascii(next) ? EscapeStep::ends : EscapeStep::not_part;
  if (next >= 0x40 && next <= 0x7E) return EscapeStep::ends;
  const bool fits = next >= 0x20 && next <= 0x3F && sequence.size() + 1 < longest_escape_sequence;
  return fits ? EscapeStep::goes_on : EscapeStep::not_part;
}

}  // namespace input
