#pragma once
// Keys and typed lines from a byte stream whose bytes arrive over time, as
// a terminal's and the page's do: the one reading every platform that hands
// over bytes shares, apart from where the bytes come from, so that how long
// the rest of a key is waited for can be tested on a clock of the test's own.
//
// A key that may go on (an Escape, a character's lead byte) waits for its
// next byte no longer than the follow-up time, counted afresh from each byte
// that came; a byte that is no part of the key is kept back, and is the
// first of the next key, read before anything else.

#include "input/key_decoder.hpp"
#include "input/line_editor.hpp"

#include <optional>
#include <string>

namespace input {

// The bytes of one key press come together: a person cannot press a second
// key this soon after the first byte of one, and a lone Escape (or a
// character cut off) waits no longer than this for the rest.
inline constexpr int key_follow_up_ms = 50;

// `Input` is where the bytes come from:
//   int read()                   the next byte, waiting as long as it takes;
//                                -1 at end of input
//   bool arrives_within(int ms)  whether a byte can be read within `ms`
//                                milliseconds; 0 asks whether one is there now
template <typename Input>
class KeyInput {
 public:
  explicit KeyInput(Input& input, int follow_up_ms = key_follow_up_ms) : input_(input), follow_up_ms_(follow_up_ms) {}

  // The next byte, a kept one first; -1 at end of input.
  int byte() {
    if (!kept_) return input_.read();
    const unsigned char first = *kept_;
    kept_.reset();
    return first;
  }

  // Whether a byte can be read now, without waiting.
  bool byte_waiting() { return kept_ || input_.arrives_within(0); }

  // The whole key that began with `first`, by the rule of key_decoder.hpp.
  std::string rest_of_key(unsigned char first) {
    return read_rest_of_key(
        first, [this] { return kept_ || input_.arrives_within(follow_up_ms_) ? byte() : -1; },
        [this](int next) { kept_ = static_cast<unsigned char>(next); });
  }

  // The next key's code (key_decoder.hpp), -1 at end of input. On a byte
  // stream that is not a keyboard (`whole_keys` false: a pipe, a file)
  // every byte is a key.
  int key(bool whole_keys) {
    const int first = byte();
    if (first < 0 || !whole_keys) return first;
    return key_code(rest_of_key(static_cast<unsigned char>(first)));
  }

 private:
  Input& input_;
  int follow_up_ms_;
  // A byte read before its turn: one that came after the start of a key and
  // was no part of it. A key keeps at most one, and the next key begins
  // with it.
  std::optional<unsigned char> kept_;
};

// A line typed key by key through `editor` until Enter or the end of input;
// each key's echo goes to `show_echo(echo, line_ended)`, `line_ended` true
// with the Enter's. Keys typed before the line began are its first keys.
template <typename Input, typename ShowEcho>
std::string type_line(LineEditor& editor, KeyInput<Input>& keys, ShowEcho show_echo) {
  while (!editor.ended()) {
    const int first = keys.byte();
    if (first < 0) break;
    const std::string echo = editor.key(keys.rest_of_key(static_cast<unsigned char>(first)));
    show_echo(echo, editor.ended());
  }
  return editor.text();
}

}  // namespace input
