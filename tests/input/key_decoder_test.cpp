// One key press from the bytes a console sends: where it ends and the code
// the game gets, for escape sequences, UTF-8 characters and stray bytes.

#include "input/key_decoder.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct DecodedKey {
  std::size_t length;
  int code;
  bool operator==(const DecodedKey&) const = default;
};

void PrintTo(const DecodedKey& key, std::ostream* out) { *out << key.length << " bytes, code " << key.code; }

// Every key of `bytes`, all there at once.
std::vector<DecodedKey> keys_of(std::string_view bytes) {
  std::vector<DecodedKey> keys;
  while (!bytes.empty()) {
    const std::size_t length = input::key_length(bytes);
    keys.push_back({length, input::key_code(bytes.substr(0, length))});
    bytes.remove_prefix(length);
  }
  return keys;
}

struct KeysCase {
  const char* label;
  std::string input;
  std::vector<DecodedKey> keys;
};

void PrintTo(const KeysCase& keys_case, std::ostream* out) { *out << keys_case.label; }

class KeyDecoder : public testing::TestWithParam<KeysCase> {};

TEST_P(KeyDecoder, SplitsTheBytesIntoKeyPresses) { EXPECT_EQ(keys_of(GetParam().input), GetParam().keys); }

constexpr int esc = input::escape_key;

INSTANTIATE_TEST_SUITE_P(
    Bytes, KeyDecoder,
    testing::Values(
        KeysCase{"ascii_each_a_key", "1e*", {{1, '1'}, {1, 'e'}, {1, '*'}}},
        KeysCase{"controls_each_a_key", "\r\x7f\t", {{1, '\r'}, {1, 0x7F}, {1, '\t'}}},
        KeysCase{"escape_alone", "\x1b", {{1, esc}}},
        KeysCase{"arrow_then_digit", "\x1b[A7", {{3, esc}, {1, '7'}}},
        KeysCase{"ss3_f1", "\x1bOP", {{3, esc}}},
        KeysCase{"alt_x", "\x1bx1", {{2, esc}, {1, '1'}}},
        KeysCase{"escape_escape_arrow", "\x1b\x1b[A", {{1, esc}, {3, esc}}},
        KeysCase{"csi_cut_off_by_the_end", "\x1b[1;5", {{5, esc}}},
        KeysCase{"csi_cut_by_enter", "\x1b[1\r", {{3, esc}, {1, '\r'}}},
        KeysCase{"two_byte_e_acute", "\xc3\xa9" "1", {{2, esc}, {1, '1'}}},
        KeysCase{"three_byte_cjk", "\xe6\x95\xb0", {{3, esc}}},
        KeysCase{"four_byte_monkey", "\xf0\x9f\x90\x92" "2", {{4, esc}, {1, '2'}}},
        KeysCase{"i_macron_is_no_plus", "\xc4\xab", {{2, esc}}},
        KeysCase{"lone_continuation", "\xa9" "1", {{1, 0xA9}, {1, '1'}}},
        KeysCase{"overlong_slash", "\xc0\xaf", {{1, 0xC0}, {1, 0xAF}}},
        KeysCase{"overlong_three_byte", "\xe0\x80\xaf", {{1, 0xE0}, {1, 0x80}, {1, 0xAF}}},
        KeysCase{"surrogate_half", "\xed\xa0\x80", {{1, 0xED}, {1, 0xA0}, {1, 0x80}}},
        KeysCase{"beyond_u10ffff", "\xf4\x90\x80\x80", {{1, 0xF4}, {1, 0x90}, {1, 0x80}, {1, 0x80}}},
        KeysCase{"byte_f5_begins_nothing", "\xf5\x80", {{1, 0xF5}, {1, 0x80}}},
        KeysCase{"latin1_e_acute_then_digit", "\xe9" "1", {{1, 0xE9}, {1, '1'}}},
        KeysCase{"character_cut_off_by_the_end", "\xf0\x9f\x90", {{3, esc}}},
        KeysCase{"character_cut_by_escape", "\xe6\x95\x1b[B", {{2, esc}, {3, esc}}},
        KeysCase{"escape_then_a_letter_beyond_ascii", "\x1b\xc3\xa9", {{1, esc}, {2, esc}}},
        KeysCase{"two_letters_beyond_ascii_at_once", "\xc3\xa9\xc3\xab", {{2, esc}, {2, esc}}},
        KeysCase{"csi_cut_by_a_letter_beyond_ascii", "\x1b[\xc3\xa9", {{2, esc}, {2, esc}}},
        KeysCase{"digit_then_monkey", "1\xf0\x9f\x90\x92", {{1, '1'}, {4, esc}}},
        // A whole character takes no continuation byte more than its lead
        // announces: a stray one after it is a key of its own.
        KeysCase{"two_byte_then_a_stray_continuation", "\xc3\xa9\xa9", {{2, esc}, {1, 0xA9}}},
        KeysCase{"three_byte_then_a_stray_continuation", "\xe6\x95\xb0\x80", {{3, esc}, {1, 0x80}}},
        KeysCase{"four_byte_then_a_stray_continuation", "\xf0\x9f\x90\x92\x80", {{4, esc}, {1, 0x80}}},
        // The leads at each end of their ranges, and the bytes just outside.
        KeysCase{"c1_begins_nothing", "\xc1\xbf", {{1, 0xC1}, {1, 0xBF}}},
        KeysCase{"lowest_two_byte_lead", "\xc2\xa0", {{2, esc}}},
        KeysCase{"highest_two_byte_lead", "\xdf\xbf", {{2, esc}}},
        KeysCase{"lowest_three_byte_character", "\xe0\xa0\x80", {{3, esc}}},
        KeysCase{"overlong_three_byte_just_below", "\xe0\x9f\xbf", {{1, 0xE0}, {1, 0x9F}, {1, 0xBF}}},
        KeysCase{"highest_three_byte_lead", "\xef\xbf\xbd", {{3, esc}}},
        KeysCase{"last_character_before_the_surrogates", "\xed\x9f\xbf", {{3, esc}}},
        KeysCase{"lowest_four_byte_character", "\xf0\x90\x80\x80", {{4, esc}}},
        KeysCase{"overlong_four_byte", "\xf0\x8f\xbf\xbf", {{1, 0xF0}, {1, 0x8F}, {1, 0xBF}, {1, 0xBF}}},
        KeysCase{"highest_code_point", "\xf4\x8f\xbf\xbf", {{4, esc}}},
        KeysCase{"neighbours_of_the_narrow_leads_take_the_full_range",
                 "\xe1\x80\x80\xec\xbf\xbf\xee\xbf\xbf\xf1\x80\x80\x80\xf3\xbf\xbf\xbf",
                 {{3, esc}, {3, esc}, {3, esc}, {4, esc}, {4, esc}}},
        // Continuation bytes are 0x80 to 0xBF, after the lead and after that.
        KeysCase{"continuations_at_both_ends",
                 "\xc3\x80\xc3\xbf\xe6\xbf\x80\xe6\x80\xbf",
                 {{2, esc}, {2, esc}, {3, esc}, {3, esc}}},
        KeysCase{"lead_then_c0", "\xc3\xc0", {{1, 0xC3}, {1, 0xC0}}},
        KeysCase{"lead_then_delete", "\xc3\x7f", {{1, 0xC3}, {1, 0x7F}}},
        KeysCase{"character_cut_by_c0", "\xe6\x95\xc0", {{2, esc}, {1, 0xC0}}},
        KeysCase{"character_cut_by_delete", "\xe6\x95\x7f", {{2, esc}, {1, 0x7F}}}),
    [](const testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.label); });

// As a reader meets them: bytes that stop coming (a pause) end the key with
// what it has, and a byte that is no part of it is handed back, once.
TEST(KeyReader, APauseEndsTheKeyAndAByteThatDoesNotFitIsKeptForTheNext) {
  struct Arrival {
    std::string bytes;  // what follows the first byte at once
    std::string key;
    std::string kept;
  };
  const std::vector<std::pair<std::string, Arrival>> cases = {
      {"\xc3", {"", "\xc3", ""}},
      {"\xc3", {"\xa9", "\xc3\xa9", ""}},
      {"\xf0", {"\x9f\x90", "\xf0\x9f\x90", ""}},
      {"\xf0", {"\x9f\x90\x92" "1", "\xf0\x9f\x90\x92", ""}},
      {"\xe6", {"1", "\xe6", "1"}},
      {"\x1b", {"[A", "\x1b[A", ""}},
      {"\x1b", {"\x1b", "\x1b", "\x1b"}},
      {"7", {"8", "7", ""}},
  };
  for (const auto& [first, arrival] : cases) {
    std::size_t next = 0;
    std::string kept;
    const std::string key = input::read_rest_of_key(
        static_cast<unsigned char>(first.front()),
        [&] { return next < arrival.bytes.size() ? static_cast<unsigned char>(arrival.bytes[next++]) : -1; },
        [&](int byte) { kept.push_back(static_cast<char>(byte)); });
    EXPECT_EQ(key, arrival.key) << testing::PrintToString(first + arrival.bytes);
    EXPECT_EQ(kept, arrival.kept) << testing::PrintToString(first + arrival.bytes);
  }
}

}  // namespace
