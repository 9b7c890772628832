// The real game played from a script through pipes: what it writes must be
// the same, byte for byte, every time.

#include "real_game.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string transcript(const std::string& name) {
  std::ifstream file(std::string(TRANSCRIPTS_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << "missing transcript " << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

constexpr std::string_view menu_bottom =
    "*\t(3) Quit                                       *\n"
    "********************************************************\n";

// A wrong key, the instructions (the pause takes any key), then Quit.
TEST(PipedGame, MenuTourIsWrittenByteForByteAndEndsWithZero) {
  const real_game::Ending ending = real_game::run_piped("91x3");
  EXPECT_EQ(ending.output, transcript("menu_tour.txt"));
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, 0);
}

TEST(PipedGame, EndOfInputAtTheMenuEndsWithOneAndWritesNothingMore) {
  const real_game::Ending ending = real_game::run_piped("");
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, 1);
  ASSERT_GE(ending.output.size(), menu_bottom.size());
  EXPECT_EQ(ending.output.substr(ending.output.size() - menu_bottom.size()), menu_bottom);
  EXPECT_EQ(transcript("menu_tour.txt").substr(0, ending.output.size()), ending.output);
}

TEST(PipedGame, EndOfInputAfterARefusedKeyEndsAtTheRefusal) {
  const real_game::Ending ending = real_game::run_piped("5");
  EXPECT_EQ(ending.exit_status, 1);
  const std::string refusal = "5\nThat is not a valid choice!  Pick again: ";
  ASSERT_GE(ending.output.size(), refusal.size());
  EXPECT_EQ(ending.output.substr(ending.output.size() - refusal.size()), refusal);
}

// Two players from the menu to the menu, with a refused starting key and a
// refused move on the way; Bob, playing odd, wins with 16.5.
constexpr std::string_view two_player_script =
    "2"            // menu: play
    "2"            // two players
    "Ann\n"
    "Bob\n"
    "e"            // Ann plays even
    " "            // the welcome pause
    "x7"           // a refused starting key, then 7
    "*3"           // Bob: 21
    "+1"           // Ann: 22
    "*3"           // Bob tries 3 again: refused
    "-2"           // Bob: 20
    "/4"           // Ann: 5
    "+5"           // Bob: 10
    "*6"           // Ann: 60
    "/8"           // Bob: 7.5
    "+9"           // Ann: 16.5
    "-0"           // Bob: 16.5
    " "            // the final pause
    "3";           // quit

TEST(PipedGame, TwoPlayerGameIsWrittenByteForByte) {
  const real_game::Ending ending = real_game::run_piped(two_player_script);
  EXPECT_EQ(ending.output, transcript("two_player_game.txt"));
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, 0);
}

TEST(PipedGame, NameLinesLongerThanNineteenCharactersLoseOnlyTheirTail) {
  const real_game::Ending ending = real_game::run_piped(
      "22Bartholomew Fitzgerald\n\xc3\x89milie-Fran\xc3\xa7oise de Montmorency\ne");
  EXPECT_EQ(ending.exit_status, 1);  // the script ends at the welcome pause
  EXPECT_NE(ending.output.find("Bartholomew Fitzger, would you like to be even or odd (e/o)? e\n"),
            std::string::npos);
  EXPECT_NE(ending.output.find("\tBartholomew Fitzger, you are playing against "
                               "\xc3\x89milie-Fran\xc3\xa7oise de.\n"),
            std::string::npos);
}

}  // namespace
