/*
 * Plays scripted keys and lines into the setup questions and compares both the answers they give
 * and the full text they print. The functions are handed no console, so each test constructs its
 * fake::Console first and keeps it alive through the call. Single keys show up in the transcript
 * as they are taken, whereas typed names do not. Screen clears appear there too, as the form feed
 * that opens the header.
 */
#include "app/setup.hpp"
#include "screens.hpp"
#include "support/fake_platform.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using fake::EventKind;

// The keys 0, 3 and a are each echoed and followed by the whole question again; 2 ends the loop
// and is returned.
TEST(PlayerCount, AcceptsOneAndTwoAndAsksAgainAfterAnyOtherKey) {
  fake::Console console("03a2");
  EXPECT_EQ(ask_player_count(), 2);
  const std::string question = "How many players are there? (1/2) ";
  EXPECT_EQ(console.transcript(),
            question + "0\n" + question + "3\n" + question + "a\n" + question + "2\n");
  // With no clear, the refused keys stay visible above the repeated question.
  EXPECT_EQ(console.count(EventKind::clear), 0u);
}

TEST(PlayerNames, TwoPlayersAreAskedInTurnUnderAFreshHeaderEach) {
  fake::Console console("Ann Marie\nBob\n");
  std::string one;
  std::string two;
  ask_player_names(one, two, 2);
  EXPECT_EQ(one, "Ann Marie");
  EXPECT_EQ(two, "Bob");
  EXPECT_EQ(console.transcript(), "Player One, What is your first name?  " + screens::header +
                                      "Next player, what is your first name? " + screens::header);
}

// The second string starts as "left over" to prove that it is overwritten even though nobody is
// asked for it.
TEST(PlayerNames, OnePlayerFacesTheMonkeyWithoutASecondPrompt) {
  fake::Console console("Ann\nBob\n");
  std::string one;
  std::string two = "left over";
  ask_player_names(one, two, 1);
  EXPECT_EQ(one, "Ann");
  EXPECT_EQ(two, "The Monkey");
  EXPECT_EQ(console.transcript(), "Player One, What is your first name?  " + screens::header);
  // The four characters are "Bob" and its newline: a one-player game must leave the next line for
  // whoever reads after it.
  EXPECT_EQ(console.unread(), 4u);
}

// One newline serves two prompts: the first name reads an empty line, the second meets the end of
// input. Both must replace "old" rather than leave it.
TEST(PlayerNames, EmptyLinesAndEndOfInputGiveEmptyNames) {
  fake::Console console("\n");
  std::string one = "old";
  std::string two = "old";
  ask_player_names(one, two, 2);
  EXPECT_EQ(one, "");
  EXPECT_EQ(two, "");
}

// The first line has 22 characters. "Bartholomew " takes 12 and "Fitzger" 7, which makes 19; the
// remaining "ald" must be discarded with its line, or it would become the second name.
TEST(PlayerNames, ALongLineKeepsNineteenCharactersAndTheNextNameStartsOnTheNextLine) {
  fake::Console console("Bartholomew Fitzgerald\nBob\n");
  std::string one;
  std::string two;
  ask_player_names(one, two, 2);
  EXPECT_EQ(one, "Bartholomew Fitzger");
  EXPECT_EQ(two, "Bob");
}

// A console in code page 850 gives ü as 0x81 and é as 0x82: letters there,
// kept as typed and written back as read.
TEST(PlayerNames, AreJudgedInTheEncodingThePlatformReadsThemIn) {
  fake::Console console("J\x81rgen Jos\x82\r\nBob\n");
  // Has to come before the names are asked for: read as UTF-8, a lone 0x81 is no character and
  // would be dropped. The CR before the first newline is dropped in either encoding.
  console.read_lines_in(input::TextEncoding::single_byte);
  std::string one;
  std::string two;
  ask_player_names(one, two, 2);
  EXPECT_EQ(one, "J\x81rgen Jos\x82");
  EXPECT_EQ(two, "Bob");
}

// Here a refusal prints its own line and no new prompt, so after 0 the keys 9, 4 and 3 are echoed
// directly beneath the refusals. The list and header are drawn once.
TEST(Difficulty, ListsTheLevelsAndRefusesAbsentMonkeysWithoutAskingAgain) {
  fake::Console console("0943");
  EXPECT_EQ(ask_difficulty("Ann"), 3);
  const std::string refusal = "This monkey is not here.  Choose again!\n";
  EXPECT_EQ(console.transcript(), screens::header +
                                      "Ann, here are the available difficulty levels of the monkey.\n"
                                      "\t(1) Blindfolded Monkey.\n"
                                      "\t(2) Monkey with an Eye Patch.\n"
                                      "\t(3) Barrel of Monkeys.\n"
                                      "Please choose one: 0\n" +
                                      refusal + "9\n" + refusal + "4\n" + refusal + "3\n");
}

TEST(Difficulty, AcceptsEachLevel) {
  for (int level = 1; level <= 3; ++level) {
    fake::Console console(std::to_string(level));
    EXPECT_EQ(ask_difficulty("Ann"), level);
  }
}

struct SideCase {
  const char* label;
  const char* keys;
  bool even;
  const char* one_side;
  const char* two_side;
  // Holds everything echoed after the question, including the accepted key at the end, so it is
  // "e\n" even when nothing was refused.
  const char* refusals;
};

void PrintTo(const SideCase& side, std::ostream* out) { *out << side.label; }

class Sides : public testing::TestWithParam<SideCase> {};

// One answer fills both strings, the second player getting the opposite side. The header is drawn
// before the question and again once a key is accepted.
TEST_P(Sides, OnlyLowerCaseEAndOAreTaken) {
  const SideCase& side = GetParam();
  fake::Console console(side.keys);
  std::string one_side;
  std::string two_side;
  EXPECT_EQ(ask_sides("Ann", one_side, two_side), side.even);
  EXPECT_EQ(one_side, side.one_side);
  EXPECT_EQ(two_side, side.two_side);
  EXPECT_EQ(console.transcript(), screens::header + "Ann, would you like to be even or odd (e/o)? " +
                                      side.refusals + screens::header);
}

// After a refusal only the short "(e/o)? " returns, without the name. Enter shows nothing but its
// line end, so "\r1e" gives "\n(e/o)? 1\n(e/o)? e\n".
INSTANTIATE_TEST_SUITE_P(
    Keys, Sides,
    testing::Values(SideCase{"even", "e", true, "even", "odd", "e\n"},
                    SideCase{"odd", "o", false, "odd", "even", "o\n"},
                    SideCase{"capitals_refused", "EOxo", false, "odd", "even",
                             "E\n(e/o)? O\n(e/o)? x\n(e/o)? o\n"},
                    SideCase{"enter_and_digit_refused", "\r1e", true, "even", "odd", "\n(e/o)? 1\n(e/o)? e\n"}),
    [](const testing::TestParamInfo<SideCase>& info) { return std::string(info.param.label); });

TEST(Sides, AnEmptyNameLeavesTheQuestionStartingWithItsComma) {
  fake::Console console("e");
  std::string one_side;
  std::string two_side;
  ask_sides("", one_side, two_side);
  const std::string question = ", would you like to be even or odd (e/o)? e\n";
  // Skips the opening header and cuts at the question's length, which leaves the closing header
  // out of the comparison.
  EXPECT_EQ(console.transcript().substr(screens::header.size(), question.size()), question);
}

TEST(Welcome, NamesBothPlayersAndTheirSidesThenPauses) {
  // The single space is the key that the closing pause waits for; it leaves no mark in the
  // transcript.
  fake::Console console(" ");
  show_welcome("Ann", "The Monkey", "odd", "even");
  EXPECT_EQ(console.transcript(),
            "\tWelcome to tallyquibble!\n"
            "\tAnn, you are playing against The Monkey.\n"
            "\tSince Ann is odd,  The Monkey is even!!!!\n" +
                screens::pause);
  EXPECT_EQ(console.count(EventKind::clear), 0u);
}

}  // namespace
