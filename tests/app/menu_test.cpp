/*
 * Feeds scripted keys to the main menu and compares the transcript with screens::menu, first for
 * single choices through show_main_menu and then for whole runs through run_main_loop. The keys
 * are given without Enter, so a choice has to be taken as soon as it is pressed.
 */
#include "app/main_loop.hpp"
#include "screens.hpp"
#include "support/fake_platform.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using fake::EventKind;

// Columns a line takes on a terminal with tab stops every eight columns.
std::size_t columns(const std::string& line) {
  std::size_t column = 0;
  // A tab at column 9 moves to (9 / 8 + 1) * 8 = 16. Every other byte counts as one column, which
  // fits ASCII text only.
  for (char c : line) column = (c == '\t') ? (column / 8 + 1) * 8 : column + 1;
  return column;
}

TEST(MainMenu, BoxIsEightLinesFiftySixColumnsWide) {
  fake::Console console("1");
  EXPECT_EQ(show_main_menu(), 1);
  EXPECT_EQ(console.transcript(), screens::menu + "1\n");
  std::istringstream box(screens::menu);
  int lines = 0;
  for (std::string line; std::getline(box, line); ++lines) {
    EXPECT_EQ(columns(line), 56u) << line;
    EXPECT_EQ(line.front(), '*');
    EXPECT_EQ(line.back(), '*');
  }
  EXPECT_EQ(lines, 8);
}

TEST(MainMenu, AcceptsOneTwoAndThreeAtOnce) {
  for (int choice = 1; choice <= 3; ++choice) {
    fake::Console console(std::to_string(choice));
    EXPECT_EQ(show_main_menu(), choice);
    EXPECT_EQ(console.transcript(), screens::menu + std::to_string(choice) + "\n");
  }
}

TEST(MainMenu, EveryOtherKeyIsRefusedOnceWithoutRedrawingTheBox) {
  // The list includes 0 and 4, the digits on either side of the valid choices.
  const std::string refused_keys = std::string("0456789aQ \r\n\x1b") + '\xe9';
  for (char key : refused_keys) {
    fake::Console console(std::string(1, key) + "2");
    EXPECT_EQ(show_main_menu(), 2);
    // Only printable ASCII is echoed. The byte 0xE9 fails the test whether char is signed
    // (negative, below 32) or unsigned (233, above 126).
    const std::string echo = (key >= 32 && key <= 126) ? std::string(1, key) : "";
    EXPECT_EQ(console.transcript(),
              screens::menu + echo + "\nThat is not a valid choice!  Pick again: 2\n")
        << "key code " << static_cast<int>(static_cast<unsigned char>(key));
  }
}

TEST(MainMenu, InstructionsLeadBackToAClearedScreenAndTheWholeMenu) {
  // 1 opens the instructions, the space ends their pause, and 3 quits.
  fake::Console console("1 3");
  EXPECT_EQ(run_main_loop(), 0);
  const std::string text = console.transcript();
  const std::string back_to_menu = screens::pause + "\f" + screens::menu + "3\n";
  EXPECT_NE(text.find("Good Luck!"), std::string::npos);
  EXPECT_NE(text.find(back_to_menu), std::string::npos);
  EXPECT_EQ(console.unread(), 0u);
}

TEST(MainMenu, QuitPlaysTheTitleAgainThenTheFarewellAndReturnsZero) {
  fake::Console console("3");
  EXPECT_EQ(run_main_loop(), 0);
  const std::string text = console.transcript();
  // rfind from position 0 can match only at the very start, so this checks a prefix.
  ASSERT_EQ(text.rfind(screens::menu + "3\n \n\f", 0), 0u);
  EXPECT_EQ(console.sleeps(), (std::vector<int>{500, 1000, 1000, 900, 1000, 1000, 1000}));
  EXPECT_EQ(console.count(EventKind::clear), 2u);
  // The farewell stands alone on the screen the title animation cleared.
  const std::string last_screen = text.substr(text.rfind('\f') + 1);
  EXPECT_EQ(last_screen.rfind("\tThis game was brought to you by ", 0), 0u) << last_screen;
  const std::string thanks = "\tThanks for playing!\n\n";
  EXPECT_EQ(last_screen.substr(last_screen.size() - thanks.size()), thanks);
}

TEST(MainMenu, EndOfInputAtTheMenuStopsTheLoop) {
  fake::Console console("");
  EXPECT_THROW(run_main_loop(), fake::EndOfInput);
  // Nothing follows the menu: running out of input is neither echoed nor refused as a wrong key.
  EXPECT_EQ(console.transcript(), screens::menu);
}

}  // namespace
