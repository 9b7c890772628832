// Which bytes after an Escape make up one key, for the keys terminals send.

#include "input/escape_sequence.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using input::EscapeStep;

// How many bytes of `input` (which begins with Escape) the first key takes,
// asking byte by byte as the terminal layer does; a key still going on when
// the input ends takes all of it, as when no more bytes come in time.
std::size_t first_key_length(std::string_view input) {
  std::string sequence(input.substr(0, 1));
  for (std::size_t at = 1; at < input.size(); ++at) {
    switch (input::next_escape_step(sequence, static_cast<unsigned char>(input[at]))) {
      case EscapeStep::goes_on:
        sequence.push_back(input[at]);
        break;
      case EscapeStep::ends:
        return at + 1;
      case EscapeStep::not_part:
        return at;
    }
  }
  return input.size();
}

struct KeyCase {
  const char* label;
  std::string input;
  std::size_t key_length;
};

void PrintTo(const KeyCase& key_case, std::ostream* out) { *out << key_case.label; }

class EscapeKey : public testing::TestWithParam<KeyCase> {};

TEST_P(EscapeKey, TakesTheWholeSequenceAndNothingAfterIt) {
  EXPECT_EQ(first_key_length(GetParam().input), GetParam().key_length);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EscapeKey,
    testing::Values(
        KeyCase{"escape_alone", "\x1b", 1},
        KeyCase{"up", "\x1b[A", 3},
        KeyCase{"up_then_a_digit", "\x1b[A7", 3},
        KeyCase{"up_twice", "\x1b[A\x1b[A", 3},
        KeyCase{"home", "\x1b[H", 3},
        KeyCase{"delete", "\x1b[3~", 4},
        KeyCase{"f5", "\x1b[15~x", 5},
        KeyCase{"ctrl_right", "\x1b[1;5C", 6},
        KeyCase{"f1_as_ss3", "\x1bOP", 3},
        KeyCase{"up_in_application_mode", "\x1bOAx", 3},
        KeyCase{"alt_x", "\x1bxy", 2},
        KeyCase{"alt_digit", "\x1b" "7", 2},
        KeyCase{"alt_space", "\x1b  ", 2},
        KeyCase{"alt_tilde", "\x1b~~", 2},
        KeyCase{"alt_open_bracket_alone", "\x1b[", 2},
        KeyCase{"alt_capital_o_alone", "\x1bO", 2},
        // A CSI's parameters and intermediates are 0x20 to 0x3F, its final
        // byte 0x40 to 0x7E.
        KeyCase{"csi_final_at_sign", "\x1b[@x", 3},
        KeyCase{"csi_with_a_space_before_its_final", "\x1b[2 q", 5},
        KeyCase{"csi_private_parameter", "\x1b[?1A", 5},
        KeyCase{"ss3_space", "\x1bO x", 3},
        // What is no part of a key is the next key.
        KeyCase{"escape_then_delete", "\x1b\x7f", 1},
        KeyCase{"ss3_then_delete", "\x1bO\x7f", 2},
        KeyCase{"csi_cut_by_delete", "\x1b[1\x7f", 3},
        KeyCase{"csi_cut_by_a_control_before_the_space", "\x1b[\x1f", 2},
        KeyCase{"escape_then_escape", "\x1b\x1b[A", 1},
        KeyCase{"escape_then_enter", "\x1b\r", 1},
        KeyCase{"escape_then_a_utf8_letter", "\x1b\xc3\xa9", 1},
        KeyCase{"ss3_then_enter", "\x1bO\r", 2},
        KeyCase{"csi_cut_by_a_control", "\x1b[1;5\r", 5},
        KeyCase{"csi_cut_by_escape", "\x1b[1\x1b[B", 3},
        // A runaway sequence ends at the longest a key may be.
        KeyCase{"csi_too_long", "\x1b[" + std::string(40, '1') + "A", input::longest_escape_sequence - 1}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.label); });

}  // namespace
