// Keys as a terminal's bytes arrive over time, on a clock of the test's own
// that moves only while the reader waits: the rest of a key that comes within
// the follow-up time (50 ms, counted from each byte) is part of it, later it
// is the next key; a byte no part of a key is the next one, read at once.

#include "input/key_input.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Arrival {
  int at_ms;
  std::string bytes;
};

// Bytes that come at set times. Asked whether a byte comes within a time, it
// lets the clock run to that byte, or to the end of the time when none comes.
class ScriptedInput {
 public:
  explicit ScriptedInput(std::vector<Arrival> script) : script_(std::move(script)) {}

  int read() {
    if (arrived_.empty()) {
      if (next_ == script_.size()) return -1;
      arrive();
    }
    const auto byte = static_cast<unsigned char>(arrived_.front());
    arrived_.erase(0, 1);
    return byte;
  }

  bool arrives_within(int ms) {
    if (!arrived_.empty()) return true;
    if (next_ < script_.size() && script_[next_].at_ms <= now_ms_ + ms) {
      arrive();
      return true;
    }
    now_ms_ += ms;
    return false;
  }

  int now_ms() const { return now_ms_; }

 private:
  void arrive() {
    now_ms_ = std::max(now_ms_, script_[next_].at_ms);
    arrived_ += script_[next_++].bytes;
  }

  std::vector<Arrival> script_;
  std::size_t next_ = 0;
  std::string arrived_;
  int now_ms_ = 0;
};

// A key as the reader gave it, and when it had it whole.
struct TimedKey {
  std::string bytes;
  int whole_at_ms;
  bool operator==(const TimedKey&) const = default;
};

void PrintTo(const TimedKey& key, std::ostream* out) {
  *out << testing::PrintToString(key.bytes) << " whole at " << key.whole_at_ms << " ms";
}

// Every key of the script, read as the terminal build reads keys; never
// more keys than the script has bytes, so a reader that makes up bytes
// fails instead of reading on for ever.
std::vector<TimedKey> keys_read(const std::vector<Arrival>& script) {
  std::size_t byte_count = 0;
  for (const Arrival& arrival : script) byte_count += arrival.bytes.size();
  ScriptedInput bytes(script);
  input::KeyInput<ScriptedInput> input(bytes);
  std::vector<TimedKey> keys;
  for (int first = input.byte(); first >= 0 && keys.size() <= byte_count; first = input.byte()) {
    const std::string key = input.rest_of_key(static_cast<unsigned char>(first));
    keys.push_back({key, bytes.now_ms()});
  }
  return keys;
}

struct ArrivalCase {
  const char* label;
  std::vector<Arrival> script;
  std::vector<TimedKey> keys;
};

void PrintTo(const ArrivalCase& arrival_case, std::ostream* out) { *out << arrival_case.label; }

class KeysOverTime : public testing::TestWithParam<ArrivalCase> {};

TEST_P(KeysOverTime, TakeWhatFollowsWithinTheFollowUpTime) { EXPECT_EQ(keys_read(GetParam().script), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(
    Arrivals, KeysOverTime,
    testing::Values(
        ArrivalCase{"digit_waits_for_nothing", {{0, "7"}, {10, "8"}}, {{"7", 0}, {"8", 10}}},
        ArrivalCase{"arrow_whole_at_once", {{0, "\x1b[A"}, {10, "7"}}, {{"\x1b[A", 0}, {"7", 10}}},
        ArrivalCase{"escape_alone_after_the_follow_up_time", {{0, "\x1b"}}, {{"\x1b", 50}}},
        ArrivalCase{"escape_then_a_digit_too_late", {{0, "\x1b"}, {51, "7"}}, {{"\x1b", 50}, {"7", 51}}},
        ArrivalCase{"rest_of_an_arrow_within_the_follow_up_time",
                    {{0, "\x1b"}, {50, "[A"}, {90, "7"}},
                    {{"\x1b[A", 50}, {"7", 90}}},
        ArrivalCase{"rest_of_an_arrow_too_late",
                    {{0, "\x1b"}, {51, "[A"}},
                    {{"\x1b", 50}, {"[", 51}, {"A", 51}}},
        ArrivalCase{"each_byte_within_the_follow_up_time_of_the_last",
                    {{0, "\x1b"}, {40, "["}, {80, "1"}, {120, ";5"}, {165, "C"}},
                    {{"\x1b[1;5C", 165}}},
        ArrivalCase{"sequence_cut_off_by_a_pause",
                    {{0, "\x1b[1"}, {60, "~"}},
                    {{"\x1b[1", 50}, {"~", 60}}},
        ArrivalCase{"character_in_pieces", {{0, "\xf0"}, {30, "\x9f\x90"}, {75, "\x92"}}, {{"\xf0\x9f\x90\x92", 75}}},
        ArrivalCase{"character_cut_off_by_a_pause",
                    {{0, "\xe6\x95"}, {51, "\xb0"}},
                    {{"\xe6\x95", 50}, {"\xb0", 51}}},
        // The byte that ends a key without being part of it is there: the
        // next key begins with it at once, and waits only for its own rest.
        ArrivalCase{"escape_then_an_arrow_at_once", {{0, "\x1b\x1b[A"}}, {{"\x1b", 0}, {"\x1b[A", 0}}},
        ArrivalCase{"escape_then_escape_alone", {{0, "\x1b\x1b"}}, {{"\x1b", 0}, {"\x1b", 50}}},
        ArrivalCase{"character_cut_by_an_arrow", {{0, "\xe6\x95\x1b[B"}}, {{"\xe6\x95", 0}, {"\x1b[B", 0}}},
        ArrivalCase{"kept_escape_takes_its_rest_within_the_follow_up_time",
                    {{0, "\xc3\x1b"}, {50, "[A"}},
                    {{"\xc3", 0}, {"\x1b[A", 50}}}),
    [](const testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.label); });

// Whether a key is waiting, as a line typed ahead is read: a kept byte or
// one already there is, one still to come is not, and asking takes no time.
TEST(KeyInput, AByteIsWaitingWhenKeptOrAlreadyThere) {
  ScriptedInput bytes({{0, "\x1b\x1b"}, {30, "7"}});
  input::KeyInput<ScriptedInput> input(bytes);
  ASSERT_EQ(input.byte(), 0x1B);
  EXPECT_TRUE(input.byte_waiting()) << "the second Escape is there";
  EXPECT_EQ(input.rest_of_key(0x1B), "\x1b");
  EXPECT_TRUE(input.byte_waiting()) << "the second Escape is kept";
  EXPECT_EQ(input.byte(), 0x1B);
  EXPECT_FALSE(input.byte_waiting()) << "the 7 comes later";
  EXPECT_EQ(bytes.now_ms(), 0);
  EXPECT_EQ(input.rest_of_key(0x1B), "\x1b" "7");
  EXPECT_EQ(bytes.now_ms(), 30);
}

// Key codes as the game reads them: whole keys from a keyboard, every byte
// a key from a stream that is not one, and -1 once the bytes run out.
TEST(KeyInput, KeyCodesWholeOrByteByByte) {
  ScriptedInput keyboard_bytes({{0, "\x1b[A7"}});
  input::KeyInput<ScriptedInput> keyboard(keyboard_bytes);
  EXPECT_EQ(keyboard.key(true), input::escape_key);
  EXPECT_EQ(keyboard.key(true), '7');
  EXPECT_EQ(keyboard.key(true), -1);

  ScriptedInput piped_bytes({{0, "\x1b[A"}});
  input::KeyInput<ScriptedInput> piped(piped_bytes);
  EXPECT_EQ(piped.key(false), input::escape_key);
  EXPECT_EQ(piped.key(false), '[');
  EXPECT_EQ(piped.key(false), 'A');
  EXPECT_EQ(piped.key(false), -1);
}

int one_cell(char32_t) { return 1; }

struct Echo {
  std::string bytes;
  bool line_ended;
  bool operator==(const Echo&) const = default;
};

void PrintTo(const Echo& echo, std::ostream* out) {
  *out << testing::PrintToString(echo.bytes) << (echo.line_ended ? " (line ended)" : "");
}

struct TypedLine {
  std::string text;
  std::vector<Echo> echoes;
  int left_over;  // the next byte after the line, -1 for none
};

TypedLine line_typed(const std::string& bytes) {
  ScriptedInput scripted({{0, bytes}});
  input::KeyInput<ScriptedInput> keys(scripted);
  input::LineEditor editor(input::TextEncoding::utf8, one_cell);
  TypedLine typed;
  typed.text = input::type_line(editor, keys, [&typed](std::string_view echo, bool line_ended) {
    typed.echoes.push_back({std::string(echo), line_ended});
  });
  typed.left_over = keys.byte();
  return typed;
}

// A line ends at its Enter, whose echo alone says so, and what follows is
// left for the next read; at the end of input the line is what was typed.
TEST(TypeLine, EndsAtEnterAndLeavesTheRest) {
  const TypedLine typed = line_typed("ab\x7f" "c\r7");
  EXPECT_EQ(typed.text, "ac");
  const std::vector<Echo> echoes = {{"a", false}, {"b", false}, {"\b \b", false}, {"c", false}, {"\n", true}};
  EXPECT_EQ(typed.echoes, echoes);
  EXPECT_EQ(typed.left_over, '7');
}

TEST(TypeLine, EndOfInputGivesWhatWasTyped) {
  const TypedLine typed = line_typed("ab");
  EXPECT_EQ(typed.text, "ab");
  ASSERT_EQ(typed.echoes.size(), 2u);
  EXPECT_FALSE(typed.echoes.back().line_ended);
  EXPECT_EQ(typed.left_over, -1);
}

// An arrow is one key to the editor, not three characters.
TEST(TypeLine, AnArrowIsOneKey) {
  const TypedLine typed = line_typed("a\x1b[Db\r");
  EXPECT_EQ(typed.text, "ba");
}

}  // namespace
