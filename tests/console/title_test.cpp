// The title picture's frame (lines, widths, cells, characters, the stepping
// of the letters) and the timing of the animation that shows it.

#include "console/title.hpp"
#include "support/fake_platform.hpp"
#include "text_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using console_test::lines_of;
using fake::Event;
using fake::EventKind;

// The four cells are 10, 13, 11 and 14 characters wide, 48 together, and the three bars between
// them make 51.
constexpr std::size_t picture_width = 51;
constexpr std::size_t bar_columns[] = {10, 24, 36};  // 0-based: characters 11, 25 and 37

// A half-open range of columns: begin belongs to the cell and end does not.
struct Cell {
  std::size_t begin;
  std::size_t end;
};
// Each cell but the last ends at a bar's column and the next begins one past it, so no bar counts
// as part of a letter. These bounds have to move together with bar_columns and picture_width.
constexpr Cell cells[] = {{0, 10}, {11, 24}, {25, 36}, {37, 51}};

bool is_bar_column(std::size_t column) {
  return std::find(std::begin(bar_columns), std::end(bar_columns), column) != std::end(bar_columns);
}

// Piece one's picture lines, without the line of spaces that opens it.
std::vector<std::string> piece_one_picture() {
  std::vector<std::string> lines = lines_of(title_piece_one);
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

// A line that ends inside the cell gives what it has, but substr throws std::out_of_range when the
// line is shorter than cell.begin, so the last cell needs lines of at least 37 characters.
std::string cell_text(const std::string& line, const Cell& cell) {
  return line.substr(cell.begin, cell.end - cell.begin);
}

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The 1-based picture lines on which a cell shows anything.
std::vector<int> inked_lines(const std::vector<std::string>& picture, const Cell& cell) {
  std::vector<int> inked;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    if (!is_blank(cell_text(picture[i], cell))) inked.push_back(static_cast<int>(i) + 1);
  }
  return inked;
}

// Both ends are included: span(2, 6) is {2, 3, 4, 5, 6}. A last below first gives an empty list.
std::vector<int> span(int first, int last) {
  std::vector<int> lines;
  for (int line = first; line <= last; ++line) lines.push_back(line);
  return lines;
}

// A cell's glyph with the blank lines around it and the common left margin
// taken off, so the same letter compares equal wherever it stands.
std::vector<std::string> glyph_in(const std::vector<std::string>& picture, const Cell& cell) {
  std::vector<std::string> rows;
  for (const std::string& line : picture) {
    const std::string text = cell_text(line, cell);
    // Blank rows go wherever they stand, also between two inked ones, so the gap in the
    // exclamation mark vanishes and its dot follows the stroke directly.
    if (!is_blank(text)) rows.push_back(text);
  }
  // npos is the largest size_t, so the first row's indent replaces it. Every kept row has ink, so
  // each search gives a real position; with no rows the loops do nothing and the glyph is empty.
  std::size_t margin = std::string::npos;
  for (const std::string& row : rows) margin = std::min(margin, row.find_first_not_of(' '));
  for (std::string& row : rows) {
    // The same margin comes off each row, which keeps the letter's shape: "  N  " and "   N " have
    // margin 2 and become "N" and " N".
    row.erase(0, margin);
    row.erase(row.find_last_not_of(' ') + 1);
  }
  return rows;
}

void expect_characters_from(const std::vector<std::string>& lines, std::string_view allowed) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t column = 0; column < lines[i].size(); ++column) {
      EXPECT_NE(allowed.find(lines[i][column]), std::string_view::npos)
          << "line " << i + 1 << ", character " << column + 1 << ": '" << lines[i][column] << "'";
    }
  }
}

// Pieces one and three: the bars stand on every line, and nothing else is
// drawn but the capital N.
void expect_block_piece_frame(const std::vector<std::string>& picture) {
  for (std::size_t i = 0; i < picture.size(); ++i) {
    SCOPED_TRACE("picture line " + std::to_string(i + 1));
    // A failed ASSERT leaves this helper, not the test that called it. It keeps the loop below
    // from indexing past the end of a short line.
    ASSERT_EQ(picture[i].size(), picture_width);
    for (std::size_t column = 0; column < picture_width; ++column) {
      if (is_bar_column(column)) {
        EXPECT_EQ(picture[i][column], '|') << "character " << column + 1;
      } else {
        EXPECT_TRUE(picture[i][column] == ' ' || picture[i][column] == 'N')
            << "character " << column + 1 << ": '" << picture[i][column] << "'";
      }
    }
  }
}

TEST(ConsoleTitlePicture, FillsTwentyFourLinesAndEndsAtTheStartOfALine) {
  const std::string picture = std::string(title_piece_one) + title_piece_two + title_piece_three;
  // The count below cannot show a missing final newline: lines_of gives two elements for "a\nb"
  // and for "a\nb\n" alike.
  EXPECT_TRUE(picture.ends_with('\n'));
  EXPECT_EQ(lines_of(picture).size(), 24u);
}

TEST(ConsoleTitlePicture, PiecesHaveTheirLineCountsAndEveryLineItsNewline) {
  for (const char* piece : {title_piece_one, title_piece_two, title_piece_three}) {
    EXPECT_TRUE(std::string_view(piece).ends_with('\n')) << piece;
  }
  EXPECT_EQ(lines_of(title_piece_one).size(), 9u);
  EXPECT_EQ(lines_of(title_piece_two).size(), 6u);
  EXPECT_EQ(lines_of(title_piece_three).size(), 9u);
}

TEST(ConsoleTitlePicture, OpensWithALineOf38Spaces) {
  const std::vector<std::string> lines = lines_of(title_piece_one);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), std::string(38, ' '));
}

TEST(ConsoleTitlePicture, EveryPictureLineIs51CharactersWide) {
  std::vector<std::string> picture = piece_one_picture();
  for (const char* piece : {title_piece_two, title_piece_three}) {
    for (const std::string& line : lines_of(piece)) picture.push_back(line);
  }
  // Piece one gives 8 lines here, without its opening one; then come 6 and 9.
  ASSERT_EQ(picture.size(), 23u);
  for (std::size_t i = 0; i < picture.size(); ++i) {
    EXPECT_EQ(picture[i].size(), picture_width) << "picture line " << i + 1 << ": [" << picture[i] << "]";
  }
}

TEST(ConsoleTitlePicture, BlockPiecesKeepTheBarsAndDrawOnlyWithN) {
  {
    SCOPED_TRACE("piece one");
    // The opening line has to be left out, as its 38 characters would fail the width check.
    expect_block_piece_frame(piece_one_picture());
  }
  {
    SCOPED_TRACE("piece three");
    expect_block_piece_frame(lines_of(title_piece_three));
  }
}

TEST(ConsoleTitlePicture, OutlinePieceUsesOnlyItsStrokeCharacters) {
  expect_characters_from(lines_of(title_piece_two), " |/\\_-");
}

TEST(ConsoleTitlePicture, OutlinePieceHasOnlyTopStrokesOnItsFirstLine) {
  const std::vector<std::string> lines = lines_of(title_piece_two);
  ASSERT_FALSE(lines.empty());
  expect_characters_from({lines.front()}, " |_");
  EXPECT_NE(lines.front().find('_'), std::string::npos);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines.back().find('_'), std::string::npos) << "no bottom strokes on the last line";
}

// Where no stroke covers a separator the bar must show, so the grid of the
// block pieces runs unbroken through the outline letters.
TEST(ConsoleTitlePicture, OutlinePieceNeverLeavesABarPositionBlank) {
  const std::vector<std::string> lines = lines_of(title_piece_two);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t column : bar_columns) {
      ASSERT_GT(lines[i].size(), column);
      EXPECT_NE(lines[i][column], ' ') << "line " << i + 1 << ", character " << column + 1;
    }
  }
}

TEST(ConsoleTitlePicture, PieceOneLettersStepDownACellAtATime) {
  const std::vector<std::string> picture = piece_one_picture();
  const std::vector<int> expected[] = {span(1, 5), span(2, 6), span(3, 7), span(4, 8)};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(inked_lines(picture, cells[i]), expected[i]) << "cell " << i + 1;
  }
}

TEST(ConsoleTitlePicture, PieceThreeGlyphsStepUpACellAtATime) {
  const std::vector<std::string> picture = lines_of(title_piece_three);
  ASSERT_EQ(picture.size(), 9u);
  EXPECT_EQ(picture.front(), "          |             |           |              ");
  // The exclamation mark leaves its fourth line empty.
  const std::vector<int> expected[] = {span(5, 9), span(4, 8), span(3, 7), {2, 3, 4, 6}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(inked_lines(picture, cells[i]), expected[i]) << "cell " << i + 1;
  }
}

TEST(ConsoleTitlePicture, ExclamationMarkIsAThreeLineStrokeOverADot) {
  const std::vector<std::string> glyph = glyph_in(lines_of(title_piece_three), cells[3]);
  ASSERT_EQ(glyph.size(), 4u);  // the stroke's three lines and the dot
  EXPECT_EQ(glyph[0], glyph[1]);
  EXPECT_EQ(glyph[1], glyph[2]);
  // The dot sits under the stroke, no wider than it.
  const std::string& stroke = glyph[0];
  const std::string& dot = glyph[3];
  EXPECT_LE(dot.size(), stroke.size());
  // glyph_in took one common margin off all four rows, so an index means the same screen column in
  // stroke and dot. Spaces in the dot ask nothing of the stroke.
  for (std::size_t column = 0; column < dot.size(); ++column) {
    if (dot[column] == 'N') {
      EXPECT_EQ(stroke[column], 'N') << "dot character " << column + 1;
    }
  }
}

// T A L L over B L E !: the letter L appears three times and must look the
// same each time.
TEST(ConsoleTitlePicture, RepeatedLetterIsDrawnAlike) {
  const std::vector<std::string> one = piece_one_picture();
  const std::vector<std::string> three = lines_of(title_piece_three);
  const std::vector<std::string> first_l = glyph_in(one, cells[2]);
  // Without this check, glyphs that all came out empty would compare equal and pass.
  EXPECT_EQ(first_l.size(), 5u);
  EXPECT_EQ(glyph_in(one, cells[3]), first_l);
  EXPECT_EQ(glyph_in(three, cells[1]), first_l);
}

TEST(ConsoleSplash, WritesEachPieceBeforeItsWaitAndEndsCleared) {
  fake::Console console;
  play_splash();

  const std::string one = title_piece_one;
  const std::string two = title_piece_two;
  const std::string three = title_piece_three;
  ASSERT_FALSE(one.empty() || two.empty() || three.empty());
  EXPECT_EQ(console.transcript(), " \n\f" + one + two + three + "\f");

  const std::size_t after_space = 2;
  // The 1 is the "\f" that marks the first clear in the transcript; the 2 before it is the " \n".
  const std::size_t after_one = after_space + 1 + one.size();
  const std::size_t after_two = after_one + two.size();
  const std::size_t after_three = after_two + three.size();
  // The last field is the transcript's length when the event came. A clear is noted before its own
  // "\f" counts, so the first one has 2, like the sleep before it; the next sleep has that "\f"
  // and all of piece one behind it.
  EXPECT_EQ(console.events(), (std::vector<Event>{
                                  {EventKind::sleep, 500, after_space},
                                  {EventKind::clear, 0, after_space},
                                  {EventKind::sleep, 1000, after_one},
                                  {EventKind::sleep, 1000, after_two},
                                  {EventKind::sleep, 900, after_three},
                                  {EventKind::clear, 0, after_three},
                              }));
}

}  // namespace
