// The primitives every screen rests on, and the header box that opens every
// screen of the set-up dialogue and the game.

#include "console/screen.hpp"
#include "support/fake_platform.hpp"
#include "text_lines.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

using console_test::lines_of;
using fake::Event;
using fake::EventKind;

// The full box width of 56. The empty line below reaches the same width with 54 spaces between two
// stars.
const std::string border(56, '*');
const std::string empty_box_line = "*" + std::string(54, ' ') + "*";

// The header as drawn, without the clear in front of it.
std::string drawn_header() {
  // Must be created before draw_header so that it captures the output. The text is returned as a
  // string of its own, which outlives the console.
  fake::Console console;
  draw_header();
  const std::string transcript = console.transcript();
  // An EXPECT because GoogleTest's ASSERT macros can only be used in functions that return void.
  EXPECT_EQ(transcript.substr(0, 1), "\f");
  return transcript.substr(1);
}

// The colour event at position 0 has to be the only one, so set-up neither clears the screen nor
// waits for a key.
TEST(ConsolePrimitives, SetupColoursWithoutWriting) {
  fake::Console console;
  setup_console();
  EXPECT_EQ(console.transcript(), "");
  EXPECT_EQ(console.events(), (std::vector<Event>{{EventKind::colour, 0, 0}}));
}

TEST(ConsolePrimitives, ClearComesAfterWhatWasWritten) {
  fake::Console console;
  std::cout << "menu";
  clear_screen();
  EXPECT_EQ(console.transcript(), "menu\f");
  // Position 4 is the length of "menu": text sent to std::cout must have arrived before the clear,
  // or it would show up on the fresh screen.
  EXPECT_EQ(console.events(), (std::vector<Event>{{EventKind::clear, 0, 4}}));
}

TEST(ConsolePrimitives, PauseWaitsForOneKeyAfterWhatWasWritten) {
  fake::Console console("xy");
  std::cout << "box\n";
  pause_screen();
  // The shell's message, the key unechoed, then the end of the line.
  EXPECT_EQ(console.transcript(), "box\nPress any key to continue . . . \n");
  // "box\n" is 4 characters, so the pause is recorded after the earlier text but before its own
  // message is counted.
  EXPECT_EQ(console.events(), (std::vector<Event>{{EventKind::pause, 0, 4}}));
  EXPECT_EQ(console.unread(), 1u);
}

TEST(ConsoleHeader, ClearsFirstThenWritesTheBoxAndReadsNothing) {
  fake::Console console;
  draw_header();
  // Guards front(), which is undefined on an empty vector.
  ASSERT_FALSE(console.events().empty());
  EXPECT_EQ(console.events().front(), (Event{EventKind::clear, 0, 0}));
  EXPECT_EQ(console.events().size(), 1u);
  // The search starts at 1 to step over the opening form feed, so any hit would be a second clear.
  EXPECT_EQ(console.transcript().find('\f', 1), std::string::npos);
}

// In all 8 times 57 characters plus one newline. The text ends in two newlines, yet lines_of gives
// nine lines and not ten, because the last newline only ends the empty line.
TEST(ConsoleHeader, IsEightBoxLinesOf56ThenOneEmptyLine) {
  const std::string header = drawn_header();
  ASSERT_TRUE(header.ends_with("\n\n"));
  const std::vector<std::string> lines = lines_of(header);
  ASSERT_EQ(lines.size(), 9u);
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE("box line " + std::to_string(i + 1));
    EXPECT_EQ(lines[i].size(), 56u);
  }
  EXPECT_EQ(lines[8], "");
}

TEST(ConsoleHeader, FixedLinesAreExact) {
  const std::vector<std::string> lines = lines_of(drawn_header());
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], border);
  EXPECT_EQ(lines[1], empty_box_line);
  EXPECT_EQ(lines[2], "*                    TALLYQUIBBLE                      *");
  EXPECT_EQ(lines[3], empty_box_line);
  EXPECT_EQ(lines[5], empty_box_line);
  EXPECT_EQ(lines[6], empty_box_line);
  EXPECT_EQ(lines[7], border);
}

TEST(ConsoleHeader, CreditLineIsCentredInTheBox) {
  const std::vector<std::string> lines = lines_of(drawn_header());
  ASSERT_EQ(lines.size(), 9u);
  const std::string& credit = lines[4];
  ASSERT_EQ(credit.size(), 56u);
  EXPECT_EQ(credit.front(), '*');
  EXPECT_EQ(credit.back(), '*');

  // Drops the star at each end, leaving 54 columns in which the margins are measured.
  const std::string inside = credit.substr(1, 54);
  const std::size_t first = inside.find_first_not_of(' ');
  // A blank line would give npos, and the margin arithmetic below would then mean nothing.
  ASSERT_NE(first, std::string::npos) << "the credit line is blank";
  const std::size_t trailing = inside.size() - 1 - inside.find_last_not_of(' ');
  EXPECT_GE(first, 1u);
  // The smaller margin is taken from the larger because the values are unsigned and a negative
  // difference would wrap round. A difference of one is allowed for text of odd length: 25
  // characters leave 29 spaces, split as 14 and 15.
  EXPECT_LE(first > trailing ? first - trailing : trailing - first, 1u)
      << "credit text is off centre: " << credit;
}

}  // namespace
