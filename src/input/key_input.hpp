#pragma once
// Keys from a byte stream whose bytes arrive over time, as a terminal's do:
// the terminal build's reading of them, apart from the terminal itself, so
// that how long the rest of a key is waited for can be tested on a clock of
// the test's own.
//
// A key that may go on (an Escape, a character's lead byte) waits for its
// next byte no longer than the follow-up time, counted afresh from each byte
// that came; a byte that is no part of the key is kept back, and is the
// first of the next key, read before anything else.

#include "input/key_decoder.hpp"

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

 private:
  Input& input_;
  int follow_up_ms_;
  // A byte read before its turn: one that came after the start of a key and
  // was no part of it. A key keeps at most one, and the next key begins
  // with it.
  std::optional<unsigned char> kept_;
};

}  // namespace input
