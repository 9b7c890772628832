// The farewell lines of Quit, each on the screen before its wait.

#include "console/farewell.hpp"
#include "console/screen.hpp"
#include "support/fake_platform.hpp"
#include "text_lines.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

using console_test::lines_of;
using fake::Event;
using fake::EventKind;

std::vector<std::string> farewell_lines() {
  fake::Console console;
  show_credits();
  return lines_of(console.transcript());
}

TEST(ConsoleCredits, ThreeTabbedLinesThenAnEmptyOne) {
  const std::vector<std::string> lines = farewell_lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with('\t'));
  EXPECT_TRUE(lines[0].ends_with('.'));
  EXPECT_FALSE(lines[0].ends_with(". "));
  EXPECT_TRUE(lines[1].starts_with('\t'));
  EXPECT_TRUE(lines[1].ends_with(". ")) << "[" << lines[1] << "]";
  EXPECT_EQ(lines[2], "\tThanks for playing!");
  EXPECT_EQ(lines[3], "");
}

// The usual console is 80 columns wide and a tab there reaches column 8; a
// line that filled the last column would wrap and leave a stray empty line.
TEST(ConsoleCredits, LinesFitAnEightyColumnConsole) {
  for (const std::string& line : farewell_lines()) {
    std::size_t columns = 0;
    for (char c : line) columns = c == '\t' ? (columns / 8 + 1) * 8 : columns + 1;
    EXPECT_LT(columns, 80u) << "[" << line << "]";
  }
}

TEST(ConsoleCredits, EachLineIsOnTheScreenBeforeItsSecondOfWaiting) {
  fake::Console console;
  show_credits();
  const std::string transcript = console.transcript();
  ASSERT_TRUE(transcript.ends_with("\tThanks for playing!\n\n"));

  const std::size_t first_end = transcript.find('\n') + 1;
  const std::size_t second_end = transcript.find('\n', first_end) + 1;
  ASSERT_GT(second_end, first_end);
  EXPECT_EQ(console.events(), (std::vector<Event>{
                                  {EventKind::sleep, 1000, first_end},
                                  {EventKind::sleep, 1000, second_end},
                                  {EventKind::sleep, 1000, transcript.size()},
                              }));
}

// The header box credits the authors by first name; the farewell names them
// in full. Both must speak of the same two people.
TEST(ConsoleCredits, HeaderCreditsTheSameAuthorsByFirstName) {
  std::string credit;
  {
    fake::Console console;
    draw_header();
    const std::vector<std::string> header = lines_of(console.transcript().substr(1));
    ASSERT_GE(header.size(), 5u);
    credit = header[4];
  }
  std::vector<std::string> first_names;
  std::istringstream words(credit);
  for (std::string word; words >> word;) {
    if (std::isupper(static_cast<unsigned char>(word.front()))) first_names.push_back(word);
  }
  ASSERT_EQ(first_names.size(), 2u) << credit;

  const std::string farewell = farewell_lines().front();
  for (const std::string& name : first_names) {
    const std::size_t at = farewell.find(name + " ");
    ASSERT_NE(at, std::string::npos) << name << " is not named in: " << farewell;
    const char surname_initial = farewell[at + name.size() + 1];
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(surname_initial))) << name << " has no last name";
  }
}

}  // namespace
