// The line editor of every screen that reads a name key by key: a table of
// the keys a player types, and the text kept and the echo written for them,
// byte for byte.

#include "input/line_editor.hpp"

#include "input/character_cells.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using input::TextEncoding;

struct EditCase {
  const char* label;
  TextEncoding encoding;
  std::vector<std::string> keys;
  std::string text;
  std::string echo;
  bool ended;
  input::LineLayout layout = {};  // a screen that never wraps, unless a case says
};

void PrintTo(const EditCase& edit_case, std::ostream* out) { *out << edit_case.label; }

class LineEditing : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, KeepsTheTextAndEchoesEachKeyExactly) {
  input::LineEditor editor(GetParam().encoding, input::cells_of, GetParam().layout);
  std::string echo;
  for (const std::string& key : GetParam().keys) echo += editor.key(key);
  EXPECT_EQ(editor.text(), GetParam().text);
  EXPECT_EQ(echo, GetParam().echo);
  EXPECT_EQ(editor.ended(), GetParam().ended);
}

constexpr TextEncoding in_utf8 = TextEncoding::utf8;
constexpr TextEncoding in_single_byte = TextEncoding::single_byte;

const std::string left_key = "\x1b[D";
const std::string right_key = "\x1b[C";
const std::string home_key = "\x1b[H";
const std::string end_key = "\x1b[F";
const std::string erase_key = "\x7f";
const std::string delete_key = "\x1b[3~";
const std::string erase_line_key = "\x15";
const std::string wide_cjk = "\xe6\x95\xb0";         // 数, two cells
const std::string e_acute = "\xc3\xa9";              // é, one character
const std::string acute_mark = "\xcc\x81";           // U+0301, a combining mark
const std::string diaeresis_mark = "\xcc\x88";       // U+0308
const std::string kana_ka = "\xe3\x81\x8b";          // か, two cells
const std::string voiced_mark = "\xe3\x82\x99";      // U+3099, a combining mark beside two-cell letters
const std::string monkey_face = "\xf0\x9f\x90\x92";  // one cell, as terminals have long drawn it

std::vector<std::string> keys_of(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

std::vector<std::string> same_key(const std::string& key, std::size_t times) {
  return std::vector<std::string>(times, key);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    testing::Values(
        EditCase{"plain_name", in_utf8, {"A", "n", "n", "\r"}, "Ann", "Ann\n", true},
        EditCase{"line_feed_ends_it_too", in_utf8, {"A", "\n"}, "A", "A\n", true},
        EditCase{"nothing_after_the_end", in_utf8, {"A", "\r", "B", erase_key}, "A", "A\n", true},
        EditCase{"no_end_without_enter", in_utf8, {"A", "n"}, "An", "An", false},
        // Moving the cursor, and typing where it stands.
        EditCase{"left_in_the_middle_then_a_letter",
                 in_utf8,
                 {"A", "n", "n", left_key, "e", "\r"},
                 "Anen",
                 "Ann\ben\bn\n",  // Enter steps over the rest, so the next line starts below it
                 true},
        EditCase{"ss3_arrows", in_utf8, {"a", "b", "\x1bOD", "\x1bOD", "\x1bOC", "c"}, "acb", "ab\b\bacb\b", false},
        EditCase{"left_at_the_start_does_nothing",
                 in_utf8,
                 {left_key, "A", left_key, left_key, "B"},
                 "BA",
                 "A\bBA\b",
                 false},
        EditCase{"right_steps_over_a_character_and_not_past_the_end",
                 in_utf8,
                 {"A", "b", home_key, right_key, "x", end_key, right_key, "\r"},
                 "Axb",
                 "Ab\b\bAxb\bb\n",
                 true},
        EditCase{"home_then_end",
                 in_utf8,
                 {"n", "n", home_key, "A", end_key, "a", "\r"},
                 "Anna",
                 "nn\b\bAnn\b\bnna\n",
                 true},
        EditCase{"every_home_sequence",
                 in_utf8,
                 {"c", "\x1b[1~", "b", "\x1b[7~", "a", "\x1bOH", "(", home_key, "["},
                 "[(abc",
                 "c\bbc\b\babc\b\b\b(abc\b\b\b\b[(abc\b\b\b\b",
                 false},
        EditCase{"every_end_sequence",
                 in_utf8,
                 {"c", left_key, "\x1b[4~", "d", left_key, left_key, "\x1b[8~", "e", home_key, "\x1bOF", "f", home_key,
                  end_key, "g"},
                 "cdefg",
                 "c\bcd\b\bcde\b\b\bcdef\b\b\b\bcdefg",
                 false},
        EditCase{"wide_character_stepped_over_two_cells",
                 in_utf8,
                 {wide_cjk, "b", left_key, left_key, "a"},
                 "a" + wide_cjk + "b",
                 wide_cjk + "b\b\b\ba" + wide_cjk + "b\b\b\b",
                 false},
        // Erasing: a whole character, all its cells, the rest moved up.
        EditCase{"backspace_at_the_start_does_nothing",
                 in_utf8,
                 {erase_key, "\b", "A", home_key, erase_key, "B", "\r"},
                 "BA",
                 "A\bBA\bA\n",
                 true},
        EditCase{"backspace_over_a_wide_character_then_zoe",
                 in_utf8,
                 {wide_cjk, erase_key, "Z", "o", "e", "\r"},
                 "Zoe",
                 wide_cjk + "\b\b  \b\bZoe\n",
                 true},
        EditCase{"control_h_in_the_middle",
                 in_utf8,
                 {"A", "n", "x", "n", left_key, "\b", "\r"},
                 "Ann",
                 "Anxn\b\bn \b\bn\n",
                 true},
        EditCase{"backspace_before_a_wide_character",
                 in_utf8,
                 {"a", wide_cjk, "b", left_key, left_key, erase_key},
                 wide_cjk + "b",
                 "a" + wide_cjk + "b\b\b\b\b" + wide_cjk + "b \b\b\b\b",
                 false},
        EditCase{"delete_in_the_middle",
                 in_utf8,
                 {"A", "x", "n", "n", home_key, right_key, delete_key, "\r"},
                 "Ann",
                 "Axnn\b\b\b\bAnn \b\b\bnn\n",
                 true},
        EditCase{"delete_a_wide_character",
                 in_utf8,
                 {wide_cjk, "a", home_key, delete_key},
                 "a",
                 wide_cjk + "a\b\b\ba  \b\b\b",
                 false},
        EditCase{"delete_at_the_end_does_nothing", in_utf8, {"A", delete_key}, "A", "A", false},
        EditCase{"delete_as_st_sends_it", in_utf8, {"a", "b", home_key, "\x1b[P"}, "b", "ab\b\bb \b\b", false},
        // A combining mark is one with the letter before it.
        EditCase{"combining_mark_erased_with_its_letter",
                 in_utf8,
                 {"e", acute_mark, erase_key, "x"},
                 "x",
                 "e" + acute_mark + "\b \bx",
                 false},
        EditCase{"cursor_never_stops_between_a_letter_and_its_mark",
                 in_utf8,
                 {"a", "e", acute_mark, left_key, "x"},
                 "axe" + acute_mark,
                 "ae" + acute_mark + "\bxe" + acute_mark + "\b",
                 false},
        EditCase{"combining_mark_deleted_with_its_letter",
                 in_utf8,
                 {"e", acute_mark, "b", home_key, delete_key},
                 "b",
                 "e" + acute_mark + "b\b\bb \b\b",
                 false},
        EditCase{"combining_mark_typed_in_the_middle",
                 in_utf8,
                 {"a", "b", left_key, diaeresis_mark, left_key, "x"},
                 "xa" + diaeresis_mark + "b",
                 "ab\b" + diaeresis_mark + "b\b\bxa" + diaeresis_mark + "b\b\b",
                 false},
        EditCase{"wide_letter_erased_with_its_mark",
                 in_utf8,
                 {kana_ka, voiced_mark, erase_key, "x"},
                 "x",
                 kana_ka + voiced_mark + "\b\b  \b\bx",
                 false},
        EditCase{"combining_mark_with_nothing_before_it_not_taken",
                 in_utf8,
                 {acute_mark, "A", home_key, acute_mark},
                 "A",
                 "A\b",
                 false},
        // Ctrl-U erases the line from wherever the cursor is.
        EditCase{"ctrl_u",
                 in_utf8,
                 {"A", "n", "n", left_key, erase_line_key, "B", "o", "b", "\r"},
                 "Bob",
                 "Ann\b\b\b   \b\b\bBob\n",
                 true},
        EditCase{"ctrl_u_on_a_wide_character",
                 in_utf8,
                 {"a", wide_cjk, erase_line_key},
                 "",
                 "a" + wide_cjk + "\b\b\b   \b\b\b",
                 false},
        EditCase{"ctrl_u_on_an_empty_line", in_utf8, {erase_line_key, "A"}, "A", "A", false},
        // Keys that neither type nor edit.
        EditCase{"other_keys_ignored",
                 in_utf8,
                 {"A", "\x1b[A", "\x1b[B", "\x1bOP", "\x1b[15~", "\x1b[1;5D", "\x1b[2~", "\t", "\x1b", "\x1bx", "\x01",
                  "\x04", std::string(1, '\0'), "n", "\r"},
                 "An",
                 "An\n",
                 true},
        // What is text depends on the encoding.
        EditCase{"whole_utf8_characters",
                 in_utf8,
                 {e_acute, monkey_face, "\xc2\xa0", erase_key, "\r"},
                 e_acute + monkey_face,
                 e_acute + monkey_face + "\xc2\xa0\b \b\n",
                 true},
        EditCase{"no_lone_byte_cut_off_character_or_c1_in_utf8",
                 in_utf8,
                 {"A", "\xe9", "\xa0", "\x80", "\xe6\x95", "\xc2\x85", "\xc2\x9f", "\xc0\xaf", "\r"},
                 "A",
                 "A\n",
                 true},
        EditCase{"lone_bytes_from_0xa0_in_a_single_byte_encoding",
                 in_single_byte,
                 {"J", "\xfc", "\x9a", "\x80", "\xa0", "r", erase_key, "\r"},
                 "J\xfc\xa0",
                 "J\xfc\xa0r\b \b\n",
                 true},
        EditCase{"single_byte_encoding_takes_a_key_byte_by_byte",
                 in_single_byte,
                 {e_acute, erase_key, wide_cjk, "\x7e"},
                 "\xc3~",
                 e_acute + "\b \b~",
                 false},
        // At most the 19 characters a name keeps: nothing more is shown.
        EditCase{"character_past_a_name_not_taken", in_utf8,
                 keys_of({same_key("a", 19), {"b", erase_key, wide_cjk, "c"}}), std::string(18, 'a') + wide_cjk,
                 std::string(19, 'a') + "\b \b" + wide_cjk, false},
        EditCase{"combining_mark_counts_as_a_character", in_utf8,
                 keys_of({same_key("a", 17), {"e", acute_mark, diaeresis_mark, "x"}}),
                 std::string(17, 'a') + "e" + acute_mark, std::string(17, 'a') + "e" + acute_mark, false},
        EditCase{"erasing_a_letter_frees_its_marks_too", in_utf8,
                 keys_of({same_key("a", 17), {"e", acute_mark, erase_key, "b", "c", "d"}}),
                 std::string(17, 'a') + "bc", std::string(17, 'a') + "e" + acute_mark + "\b \bbc", false},
        EditCase{"ctrl_u_frees_the_whole_line",
                 in_utf8,
                 keys_of({same_key("a", 19), {erase_line_key}, same_key("b", 20)}),
                 std::string(19, 'b'),
                 std::string(19, 'a') + std::string(19, '\b') + std::string(19, ' ') + std::string(19, '\b') +
                     std::string(19, 'b'),
                 false},
        EditCase{"cap_in_a_single_byte_encoding", in_single_byte, keys_of({same_key("a", 18), {e_acute, "\xfc"}}),
                 std::string(18, 'a') + "\xc3", std::string(18, 'a') + "\xc3", false},
        // A screen 10 cells wide, the line starting in its column 6 (or
        // 7): where the line wraps, the cursor is followed across the rows.
        EditCase{"erased_back_across_the_wrap",
                 in_utf8,
                 {"a", "b", "c", "d", "e", erase_key, erase_key},
                 "abc",
                 "abcde"
                 "\b \b"                           // e, alone on the second row
                 "\r\x1b[1A\x1b[9C \r\x1b[9C",  // d, in the first row's last column
                 false,
                 {6, 10}},
        EditCase{"home_and_an_insert_across_the_wrap_then_enter_below_it",
                 in_utf8,
                 {"a", "b", "c", "d", "e", "f", home_key, "x", "\r"},
                 "xabcdef",
                 "abcdef"
                 "\r\x1b[1A\x1b[6C"    // Home, from the second row
                 "xabcdef"
                 "\r\x1b[1A\x1b[7C"    // back after the x
                 "abcdef\n",            // Enter: the next line goes below the whole name
                 true,
                 {6, 10}},
        EditCase{"wide_character_at_a_row_end_leaves_its_cell_blank",
                 in_utf8,
                 {"a", "b", wide_cjk, erase_key},
                 "ab",
                 "ab " + wide_cjk + "\r\x1b[1A\x1b[9C   \r\x1b[1A\x1b[9C",
                 false,
                 {7, 10}},
        EditCase{"line_that_starts_on_a_held_wrap",
                 in_utf8,
                 {"a", home_key, left_key, right_key},
                 "a",
                 "a\ba",
                 false,
                 {10, 10}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.label); });

// After a resize the line is drawn whole from its new start, and the
// cursor put back on the character it stood on, as the new width lays it.
TEST(LineDrawnAgain, FromItsNewStartAsTheNewWidthWrapsIt) {
  input::LineEditor editor(in_utf8, input::cells_of, {6, 10});
  for (const char* key : {"a", "b", "c", "d", "e", "\x1b[D"}) editor.key(key);
  // a b on the first row's last two cells, c d e on the second.
  EXPECT_EQ(editor.draw_again({2, 4}), "abcde\b");
  // The e reaches the second row's end, where the terminal holds the wrap.
  EXPECT_EQ(editor.key("x"), "xe\r\x1b[3C");
  EXPECT_EQ(editor.key("\x1b[H"), "\r\x1b[1A\x1b[2C");
}

// The bytes each terminal sends for the editing keys, in its normal and its
// application cursor mode (terminfo's khome, kend, kcub1, kcuf1, kdch1 and
// kbs, and what the terminals send outside keypad mode): every form does
// what its key does, on "abc" with the cursor at its end.
enum class EditKey { home, end, left, right, erase_forward, erase_back };

struct TerminalKey {
  const char* label;
  EditKey key;
  const char* bytes;
};

void PrintTo(const TerminalKey& terminal_key, std::ostream* out) { *out << terminal_key.label; }

class TerminalKeys : public testing::TestWithParam<TerminalKey> {};

// What "abc", then the key (after Home where the key needs room to its
// right), then "x" leaves.
std::string after_key(EditKey key) {
  switch (key) {
    case EditKey::home: return "xabc";
    case EditKey::end: return "abcx";
    case EditKey::left: return "abxc";
    case EditKey::right: return "axbc";
    case EditKey::erase_forward: return "xbc";
    case EditKey::erase_back: return "abx";
  }
  return {};
}

TEST_P(TerminalKeys, EachFormDoesWhatItsKeyDoes) {
  const EditKey key = GetParam().key;
  input::LineEditor editor(in_utf8, input::cells_of);
  for (const char* typed : {"a", "b", "c"}) editor.key(typed);
  const bool needs_room = key == EditKey::end || key == EditKey::right || key == EditKey::erase_forward;
  if (needs_room) editor.key(home_key);
  editor.key(GetParam().bytes);
  editor.key("x");
  EXPECT_EQ(editor.text(), after_key(key));
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, TerminalKeys,
    testing::Values(TerminalKey{"xterm_home", EditKey::home, "\x1b[H"}, TerminalKey{"xterm_app_home", EditKey::home, "\x1bOH"},
                    TerminalKey{"xterm_end", EditKey::end, "\x1b[F"}, TerminalKey{"xterm_app_end", EditKey::end, "\x1bOF"},
                    TerminalKey{"xterm_left", EditKey::left, "\x1b[D"}, TerminalKey{"xterm_app_left", EditKey::left, "\x1bOD"},
                    TerminalKey{"xterm_right", EditKey::right, "\x1b[C"},
                    TerminalKey{"xterm_app_right", EditKey::right, "\x1bOC"},
                    TerminalKey{"xterm_delete", EditKey::erase_forward, "\x1b[3~"},
                    TerminalKey{"xterm_backspace", EditKey::erase_back, "\x7f"},
                    TerminalKey{"rxvt_home", EditKey::home, "\x1b[7~"}, TerminalKey{"rxvt_end", EditKey::end, "\x1b[8~"},
                    TerminalKey{"rxvt_backspace_as_control_h", EditKey::erase_back, "\b"},
                    TerminalKey{"screen_and_tmux_home", EditKey::home, "\x1b[1~"},
                    TerminalKey{"screen_and_tmux_end", EditKey::end, "\x1b[4~"},
                    TerminalKey{"st_delete", EditKey::erase_forward, "\x1b[P"},
                    TerminalKey{"st_home", EditKey::home, "\x1b[1~"}, TerminalKey{"st_end", EditKey::end, "\x1b[4~"},
                    TerminalKey{"vte_home", EditKey::home, "\x1bOH"}, TerminalKey{"vte_end", EditKey::end, "\x1bOF"},
                    TerminalKey{"linux_console_home", EditKey::home, "\x1b[1~"},
                    TerminalKey{"linux_console_delete", EditKey::erase_forward, "\x1b[3~"}),
    [](const testing::TestParamInfo<TerminalKey>& info) { return std::string(info.param.label); });

}  // namespace
