/*
 * Checks how numbered placeholders in a pattern are replaced by pieces of text. Each row of the
 * table gives a pattern, its pieces and the expected result, and the one test body passes them to
 * text::filled. The rows cover order, repeats and empty pieces, and text that only resembles a
 * placeholder and must stay as it is.
 */
#include "text/placeholders.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct FillCase {
  const char* name;
  std::string pattern;
  std::vector<std::string> pieces;
  std::string filled;
};

void PrintTo(const FillCase& fill_case, std::ostream* out) { *out << fill_case.name; }

class Filling : public testing::TestWithParam<FillCase> {};

TEST_P(Filling, PutsEachPieceWhereItsNumberStands) {
  const FillCase& fill_case = GetParam();
  // These views point into the strings of the test's parameter, which outlives them.
  std::vector<std::string_view> views(fill_case.pieces.begin(), fill_case.pieces.end());
  std::string result;
  // A braced list has its length fixed in the source, so each count of pieces needs its own call.
  // The last branch passes exactly three; a row with four would need another case.
  switch (views.size()) {
    case 0: result = text::filled(fill_case.pattern, {}); break;
    case 1: result = text::filled(fill_case.pattern, {views[0]}); break;
    case 2: result = text::filled(fill_case.pattern, {views[0], views[1]}); break;
    default: result = text::filled(fill_case.pattern, {views[0], views[1], views[2]}); break;
  }
  EXPECT_EQ(result, fill_case.filled);
}

// Filling is a single pass: a piece "{1}" put in for {0} stays as text and is not replaced in
// turn. One or two digits make a number, so {01} picks the second piece and {000} is left alone.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Filling,
    testing::Values(
        FillCase{"in_order", "Since {0} is even,  {1} is odd!!!!", {"Ann", "Bob"}, "Since Ann is even,  Bob is odd!!!!"},
        FillCase{"order_turned", "{1} spielt ungerade, {0} gerade", {"Ann", "Bob"}, "Bob spielt ungerade, Ann gerade"},
        FillCase{"repeated", "{0}, {0}!", {"Ann"}, "Ann, Ann!"},
        FillCase{"piece_is_not_read_again", "{0} and {1}", {"{1}", "Bob"}, "{1} and Bob"},
        FillCase{"number_beyond_the_pieces_is_kept", "{0} {3}", {"Ann"}, "Ann {3}"},
        FillCase{"braces_without_a_number_are_kept", "{} {x} {0", {"Ann"}, "{} {x} {0"},
        FillCase{"brace_at_the_end", "{0}{", {"Ann"}, "Ann{"},
        FillCase{"three_digits_are_no_placeholder", "{000}", {"Ann"}, "{000}"},
        FillCase{"leading_zero_is_the_same_number", "{01}", {"Ann", "Bob"}, "Bob"},
        FillCase{"wide_text_around_it", "{0}の勝ち！", {"Ann"}, "Annの勝ち！"},
        FillCase{"no_pieces", "Invalid Number!", {}, "Invalid Number!"},
        FillCase{"empty_piece", ", would you like to be even or odd", {}, ", would you like to be even or odd"},
        FillCase{"empty_name", "{0}, hello", {""}, ", hello"}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

}  // namespace
