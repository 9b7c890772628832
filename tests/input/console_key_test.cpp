// What each Windows console key event is to the game: one key for a press
// that types a character, whatever its code; one special key for an arrow,
// Home or a function key; nothing for releases, modifiers and dead keys;
// and a key held down, as many keys as its repeat count.

#include "input/console_key.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using input::ConsoleKey;
using input::ConsoleKeyEvent;
using input::ConsoleKeyKind;

// Windows' virtual-key codes of the keys in the table.
constexpr unsigned short shift = 0x10, control = 0x11, alt = 0x12, caps_lock = 0x14, escape = 0x1B,
                         end = 0x23, home = 0x24, left = 0x25, up = 0x26, down = 0x28, insert = 0x2D,
                         del = 0x2E, digit_one = 0x31, letter_a = 0x41, letter_o = 0x4F, left_windows = 0x5B,
                         numpad_five = 0x65, f1 = 0x70, f12 = 0x7B, num_lock = 0x90, right_alt = 0xA5,
                         dead_acute = 0xDD, enter = 0x0D, keypad_five_without_num_lock = 0x0C, pause = 0x13,
                         page_up = 0x21, help = 0x2F, f24 = 0x87, ime_convert = 0x1C, digit_zero = 0x30,
                         navigation_view = 0x88;

constexpr ConsoleKey none{ConsoleKeyKind::none, 0};
constexpr ConsoleKey special{ConsoleKeyKind::special, 0};
constexpr ConsoleKey character(char16_t unit) { return {ConsoleKeyKind::character, unit}; }

struct EventCase {
  const char* label;
  ConsoleKeyEvent event;
  ConsoleKey key;
};

void PrintTo(const EventCase& event_case, std::ostream* out) { *out << event_case.label; }

class ConsoleKeyEventTable : public testing::TestWithParam<EventCase> {};

TEST_P(ConsoleKeyEventTable, IsOneKeyOrNone) {
  const ConsoleKey key = input::console_key_of(GetParam().event);
  EXPECT_EQ(key.kind, GetParam().key.kind);
  EXPECT_EQ(static_cast<int>(key.character), static_cast<int>(GetParam().key.character));
}

INSTANTIATE_TEST_SUITE_P(
    Events, ConsoleKeyEventTable,
    testing::Values(
        EventCase{"digit", {true, digit_one, u'1'}, character(u'1')},
        EventCase{"letter", {true, letter_a, u'a'}, character(u'a')},
        EventCase{"enter", {true, enter, u'\r'}, character(u'\r')},
        EventCase{"escape_is_its_own_character", {true, escape, 0x1B}, character(0x1B)},
        // Letters whose code in the console's code page is 224 or 0 to
        // _getche: each is a key of its own.
        EventCase{"alpha_224_in_437", {true, letter_a, u'\u03B1'}, character(u'\u03B1')},
        EventCase{"o_acute_224_in_850", {true, letter_o, u'\u00D3'}, character(u'\u00D3')},
        EventCase{"numpad_digit", {true, numpad_five, u'5'}, character(u'5')},
        // Keys that type nothing: one special key each.
        EventCase{"up", {true, up, 0}, special},
        EventCase{"down", {true, down, 0}, special},
        EventCase{"left", {true, left, 0}, special},
        EventCase{"home", {true, home, 0}, special},
        EventCase{"end", {true, end, 0}, special},
        EventCase{"insert", {true, insert, 0}, special},
        EventCase{"delete", {true, del, 0}, special},
        EventCase{"f1", {true, f1, 0}, special},
        EventCase{"f12", {true, f12, 0}, special},
        EventCase{"keypad_five_without_num_lock", {true, keypad_five_without_num_lock, 0}, special},
        EventCase{"pause", {true, pause, 0}, special},
        EventCase{"page_up", {true, page_up, 0}, special},
        EventCase{"help", {true, help, 0}, special},
        EventCase{"f24", {true, f24, 0}, special},
        EventCase{"escape_typing_nothing", {true, escape, 0}, special},
        // No key at all.
        EventCase{"release_of_a_letter", {false, letter_a, u'a'}, none},
        EventCase{"release_of_an_arrow", {false, up, 0}, none},
        EventCase{"shift_alone", {true, shift, 0}, none},
        EventCase{"control_alone", {true, control, 0}, none},
        EventCase{"alt_alone", {true, alt, 0}, none},
        EventCase{"alt_gr_alone", {true, right_alt, 0}, none},
        EventCase{"caps_lock", {true, caps_lock, 0}, none},
        EventCase{"num_lock", {true, num_lock, 0}, none},
        EventCase{"windows_key", {true, left_windows, 0}, none},
        EventCase{"dead_key_waits_for_its_letter", {true, dead_acute, 0}, none},
        // The codes just beside the keys that count, typing nothing.
        EventCase{"ime_convert", {true, ime_convert, 0}, none},
        EventCase{"zero_key_typing_nothing_with_ctrl", {true, digit_zero, 0}, none},
        EventCase{"navigation_view_after_f24", {true, navigation_view, 0}, none},
        EventCase{"letter_after_a_dead_key", {true, letter_a, u'\u00E1'}, character(u'\u00E1')},
        EventCase{"alt_gr_character", {true, 0x51, u'@'}, character(u'@')},
        // Alt and a code on the keypad: the character comes with Alt's release.
        EventCase{"alt_code_on_release_of_alt", {false, alt, u'\u00FC'}, character(u'\u00FC')},
        // A character beyond U+FFFF comes in two halves; the second is the key.
        EventCase{"first_half_of_an_emoji", {true, 0, 0xD83D}, none},
        EventCase{"second_half_of_an_emoji", {true, 0, 0xDC12}, character(0xDC12)},
        EventCase{"lowest_first_half", {true, 0, 0xD800}, none},
        EventCase{"highest_first_half", {true, 0, 0xDBFF}, none},
        EventCase{"lowest_second_half", {true, 0, 0xDC00}, character(0xDC00)},
        EventCase{"last_character_before_the_halves", {true, letter_a, 0xD7FF}, character(0xD7FF)}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.label); });

// A held key: one event that reports how many times it repeated.
struct HeldCase {
  const char* label;
  ConsoleKeyEvent event;
  unsigned short repeat_count;
  int repeats_after_first;
};

void PrintTo(const HeldCase& held_case, std::ostream* out) { *out << held_case.label; }

class HeldKeyTable : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldKeyTable, IsAsManyKeysAsItsRepeatCount) {
  const HeldCase& held = GetParam();
  const ConsoleKey key = input::console_key_of(held.event);
  EXPECT_EQ(input::repeats_after_first(key, held.repeat_count), held.repeats_after_first);
}

INSTANTIATE_TEST_SUITE_P(
    RepeatCounts, HeldKeyTable,
    testing::Values(
        HeldCase{"pressed_once", {true, digit_one, u'1'}, 1, 0},
        HeldCase{"held_for_two", {true, digit_one, u'1'}, 2, 1},
        HeldCase{"held_for_five", {true, letter_a, u'a'}, 5, 4},
        HeldCase{"arrow_held_for_three", {true, up, 0}, 3, 2},
        HeldCase{"longest_count", {true, letter_a, u'a'}, 0xFFFF, 0xFFFE},
        // A count of 0 is still the one press the event reports.
        HeldCase{"count_of_zero", {true, letter_a, u'a'}, 0, 0},
        // What is no key stays none, however often it repeated.
        HeldCase{"shift_held", {true, shift, 0}, 4, 0},
        HeldCase{"release_with_a_count", {false, letter_a, u'a'}, 3, 0}),
    [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.label); });

}  // namespace
