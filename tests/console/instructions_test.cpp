// The how-to-play screen of menu choice 1.

#include "console/instructions.hpp"
#include "support/fake_platform.hpp"
#include "text_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using console_test::lines_of;
using fake::Event;
using fake::EventKind;

// The box as 24 rows without newlines, each 56 characters wide with its stars. Rewording a row
// means adjusting its padding to keep that width.
const std::vector<std::string> instruction_box = {
    "********************************************************",
    "*            This is how you play the game!!!          *",
    "*                                                      *",
    "*  The goal of this game is to manipulate the numbers  *",
    "*   from zero to nine to make the final number either  *",
    "*   even or odd, depending on which side you are on.   *",
    "*                                                      *",
    "*    Player one starts off by choosing even or odd,    *",
    "*     and then choosing a number from zero to nine.    *",
    "*    Player two or the Computer, will then choose an   *",
    "*operator (+,-,*,/) and another number.  This goes back*",
    "*     and forth until all the numbers are used up.     *",
    "*                                                      *",
    "* Then the final number is looked at and if it is even *",
    "*or odd, depending on which side you are on, you either*",
    "*                    win or lose.                      *",
    "*                                                      *",
    "*   If the number is a decimal number, then the tenth  *",
    "*column is looked at to determine if it is even or odd.*",
    "*for example:  5 and 2.3 are both odd, while 6 and 7.4 *",
    "*               are both even numbers.                 *",
    "*                                                      *",
    "*                     Good Luck!                       *",
    "********************************************************",
};

// Has no newline because it is compared with an element of lines_of, which splits the text at
// newlines.
const std::string pause_line = "Press any key to continue . . . ";

TEST(ConsoleInstructions, BoxStandsOnACleanScreenWithThePauseRightUnderIt) {
  fake::Console console("q");
  show_instructions();

  const std::string transcript = console.transcript();
  // Stops the test if the clear is absent, because substr(1) below would then cut off a star of
  // the border.
  ASSERT_TRUE(transcript.starts_with("\f"));
  const std::vector<std::string> lines = lines_of(transcript.substr(1));
  // The extra line is the pause message. This has to be an ASSERT: with fewer lines the loop would
  // index past the end of the vector.
  ASSERT_EQ(lines.size(), instruction_box.size() + 1);
  for (std::size_t i = 0; i < instruction_box.size(); ++i) {
    SCOPED_TRACE("box line " + std::to_string(i + 1));
    // Checks the width apart from the text, so a row mistyped in the same way in the code and in
    // the table still fails.
    EXPECT_EQ(lines[i].size(), 56u);
    EXPECT_EQ(lines[i], instruction_box[i]);
  }
  EXPECT_EQ(lines.back(), pause_line);
  // Checked on the raw transcript, since the split lines no longer show whether the last one ended
  // in a newline.
  EXPECT_TRUE(transcript.ends_with('\n'));
}

TEST(ConsoleInstructions, ClearsThenWaitsForOneKeyOnceTheBoxIsWritten) {
  fake::Console console("qr");
  show_instructions();

  // 24 rows of 57 characters make 1368.
  const std::size_t box_size = instruction_box.size() * 57;  // 56 characters and the newline
  // The last number of an event is how much had been written when it happened. The clear comes at
  // 0 and the pause at 1369, the form feed plus the box, so the box is complete before the wait
  // begins.
  EXPECT_EQ(console.events(), (std::vector<Event>{{EventKind::clear, 0, 0}, {EventKind::pause, 0, 1 + box_size}}));
  // Of the two keys supplied one must remain, which proves that the pause takes exactly one.
  EXPECT_EQ(console.unread(), 1u);
}

}  // namespace
