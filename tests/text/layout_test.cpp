/*
 * Checks the width of text in screen cells and the boxed lines built on it. Widths are counted by
 * cells_of_line, where a tab's width depends on the column it starts in and a character may take
 * none, one or two cells. The box tests compare whole lines or measure them with that same count,
 * so a wrong width shows up as a misplaced right edge.
 */
#include "text/layout.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CellCase {
  const char* name;
  std::string line;
  int cells;
};

void PrintTo(const CellCase& cell_case, std::ostream* out) { *out << cell_case.name; }

class LineCells : public testing::TestWithParam<CellCase> {};

TEST_P(LineCells, CountsWhatTheScreenShows) { EXPECT_EQ(text::cells_of_line(GetParam().line), GetParam().cells); }

// Tabs run to the next multiple of 8: eight digits fill 8 cells, the tab reaches 16 and x makes
// 17. Two wide characters fill 4, the tab reaches 8 and x makes 9. The literal after \xFF is split
// because b is a hex digit and would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineCells,
    testing::Values(CellCase{"ascii", "What would you like to do?", 26}, CellCase{"empty", "", 0},
                    CellCase{"tab_from_the_start", "\tx", 9}, CellCase{"tab_after_one", "*\tx", 9},
                    CellCase{"tab_after_eight", "12345678\tx", 17}, CellCase{"two_tabs", "*\t\t", 16},
                    CellCase{"latin_letters_take_one", "Grüße", 5}, CellCase{"cyrillic_takes_one", "Чёт", 3},
                    CellCase{"kana_and_kanji_take_two", "サルの番", 8},
                    CellCase{"full_width_mark_takes_two", "！", 2},
                    CellCase{"combining_mark_takes_none", "e\xCC\x81", 1},
                    CellCase{"stray_byte_takes_one", "a\xFF" "b", 3},
                    CellCase{"cut_character_takes_one_a_byte", "\xE3\x81", 2},
                    CellCase{"tab_after_wide", "日本\tx", 9}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST(BoxLine, LaysOutTheEnglishMenuAsItAlwaysWas) {
  EXPECT_EQ(text::box_line("* ", "What would you like to do?"),
            "* What would you like to do?                           *");
  // The tab stays a tab in the result, but is counted as reaching cell 8: 8 + 34 of text + 13
  // spaces + the edge make 56.
  EXPECT_EQ(text::box_line("*\t", "(1) Find out how to play the game."),
            "*\t(1) Find out how to play the game.             *");
  EXPECT_EQ(text::box_line("*", "for example:  5 and 2.3 are both odd, while 6 and 7.4"),
            "*for example:  5 and 2.3 are both odd, while 6 and 7.4 *");
}

TEST(BoxLine, KeepsTheRightEdgeInTheLastCellForWideText) {
  const std::string line = text::box_line("*\t", "(1) 遊び方を見る");
  EXPECT_EQ(text::cells_of_line(line), text::box_width);
  EXPECT_TRUE(line.ends_with("          *"));
}

TEST(BoxLine, ATextTooWideForTheBoxPushesTheEdgeOutAndLosesNothing) {
  // Sixty cells exceed the 54 between the edges, so no padding is added and the line is 62 wide.
  const std::string inner(60, 'x');
  EXPECT_EQ(text::box_line("*", inner), "*" + inner + "*");
}

TEST(CentredBoxLine, PutsTheOddSpaceOnTheRight) {
  // The text takes 25 of the 54 inner cells; the 29 left over split into 14 before and 15 after.
  EXPECT_EQ(text::centred_box_line("a game by Mara and Teodor"),
            "*              a game by Mara and Teodor               *");
  // Here the text takes 16 cells, three of its characters being wide, which leaves 19 on each
  // side.
  EXPECT_EQ(text::centred_box_line("作: MaraとTeodor"), "*" + std::string(19, ' ') + "作: MaraとTeodor" + std::string(19, ' ') + "*");
  EXPECT_EQ(text::cells_of_line(text::centred_box_line("ein Spiel von Mara und Teodor")), text::box_width);
}

}  // namespace
