// The real game played from a script through pipes: what it writes must be
// the same, byte for byte, every time.

#include "made_locale.hpp"
#include "transcripts.hpp"
#include "screen_text.hpp"
#include "support/real_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

namespace {

constexpr std::string_view menu_bottom =
    "*\t(3) Quit                                       *\n"
    "********************************************************\n";

// Every script beside the transcripts, played through a pipe: what the game
// writes is its transcript byte for byte, and it ends with the status the
// script leads to.
//   menu_tour: a wrong key, the instructions (the pause takes any key), then
//     Quit ("91x3").
//   two_player_game: two players from the menu to the menu, with a refused
//     starting key and a refused move on the way; Bob, playing odd, wins
//     with 16.5. Every suite that plays this game reads its keys:
//     2 (menu: play), 2 (two players), "Ann\n", "Bob\n", e (Ann plays even),
//     a space (the welcome pause), x7 (a refused starting key, then 7),
//     *3 (Bob: 21), +1 (Ann: 22), *3 (Bob tries 3 again: refused),
//     -2 (Bob: 20), /4 (Ann: 5), +5 (Bob: 10), *6 (Ann: 60), /8 (Bob: 7.5),
//     +9 (Ann: 16.5), -0 (Bob: 16.5), a space (the final pause), 3 (quit).
//   one_player_game: Ann against the Barrel of Monkeys, who plays the same
//     moves every run (the tests' copy of the game draws fixed values,
//     tests/support/test_chance.cpp) and wins with 2970: 2 (play), 1 (one
//     player), "Ann\n", 3 (the Barrel), o (Ann plays odd), a space, 7 to
//     start, then after each of the Monkey's moves a space and Ann's move:
//     +3, *5, /4, -9 (refused: the Monkey took 9), /2; a space at the end
//     and 3 (quit).
//   crlf_names: names on CR LF lines (below); the script ends at the welcome
//     pause.
struct Script {
  std::string name;
  int exit_status;
};

void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

const Script kScripts[] = {{"menu_tour", 0}, {"two_player_game", 0}, {"one_player_game", 0}, {"crlf_names", 1}};

class PipedTranscript : public testing::TestWithParam<Script> {};

TEST_P(PipedTranscript, IsWrittenByteForByteAndEndsWithItsStatus) {
  const Script& script = GetParam();
  const real_game::Ending ending = real_game::run_piped(transcript(script.name + ".in"));
  EXPECT_EQ(ending.output, transcript(script.name + ".txt"));
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, script.exit_status);
}

INSTANTIATE_TEST_SUITE_P(Transcripts, PipedTranscript, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<Script>& info) { return info.param.name; });

// A script kept beside the transcripts is one the table plays.
TEST(PipedGame, EveryScriptBesideTheTranscriptsIsInTheTable) {
  std::size_t scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TRANSCRIPTS_DIR)) {
    if (entry.path().extension() != ".in") continue;
    ++scripts;
    const std::string name = entry.path().stem().string();
    EXPECT_TRUE(std::any_of(std::begin(kScripts), std::end(kScripts),
                            [&name](const Script& script) { return script.name == name; }))
        << name << ".in is played by no case";
  }
  EXPECT_EQ(scripts, std::size(kScripts));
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

// A line far longer than any name is read to its end: the next name is the
// next line, whole.
TEST(PipedGame, AVeryLongNameLineLeavesTheNextNameWhole) {
  const std::string long_line = "Abcdefghijklmnopqrs" + std::string(281, 'x');
  ASSERT_EQ(long_line.size(), 300u);
  const real_game::Ending ending = real_game::run_piped("22" + long_line + "\nBob\ne");
  EXPECT_EQ(ending.exit_status, 1);  // the script ends at the welcome pause
  EXPECT_NE(ending.output.find("\tAbcdefghijklmnopqrs, you are playing against Bob.\n"), std::string::npos);
}

// Only the head of a line is kept, its first 256 bytes, whatever they are
// (a NUL byte ends nothing): of a name that begins after 250 controls, six
// letters are within it.
TEST(PipedGame, OnlyTheFirst256BytesOfANameLineAreKept) {
  std::string controls;
  for (int pair = 0; pair < 125; ++pair) controls += std::string("\x01\0", 2);
  const real_game::Ending ending = real_game::run_piped("22" + controls + "Abcdefghij\nBob\ne");
  EXPECT_EQ(ending.exit_status, 1);  // the script ends at the welcome pause
  EXPECT_NE(ending.output.find("\tAbcdef, you are playing against Bob.\n"), std::string::npos);
}

// The script the Windows build is held to as well: names on CR LF lines,
// with control characters, UTF-8 and more than 19 characters. The CR, the
// NUL, the Escape, the tab and the C1 control go, and the NUL ends no line;
// 19 whole characters stay (its transcript: the table above).
TEST(PipedGame, NamesOnCrLfLinesKeepNineteenWholeCharactersAndNoControls) {
  const real_game::Ending ending = real_game::run_piped(transcript("crlf_names.in"));
  std::string second_name;
  for (int letter = 0; letter < 18; ++letter) second_name += "\xc3\xa9";
  second_name += "\xc3\xb1";
  EXPECT_NE(ending.output.find("\tM\xc3\xb6nkey \xf0\x9f\x90\x92 Fan Club M, you are playing against " +
                               second_name + ".\n"),
            std::string::npos);
}

// A script reads the same in any locale: its names are UTF-8 even where a
// terminal's locale would be ISO 8859-1, and that set would keep the C1
// control's lead byte.
TEST(PipedGame, NamesFromAPipeAreUtf8WhateverTheLocale) {
  const e2e::MadeLocale latin1("de_DE", "ISO-8859-1");
  if (!latin1.made()) GTEST_SKIP() << "localedef cannot make de_DE.ISO-8859-1 here (Debian's locales)";
  real_game::Game game(real_game::Game::Wiring::pipes, latin1.environment());
  game.type(transcript("crlf_names.in"));
  game.close_input();
  EXPECT_EQ(game.wait_for_end().output, transcript("crlf_names.txt"));
}

// Through a pipe a byte is a key: nothing is taken for an escape sequence,
// and a NUL byte is a key refused like any other, not the end of input.
struct ByteKeys {
  const char* name;
  std::string keys;     // ending with 3, Quit
  std::string answers;  // what follows the menu
};
void PrintTo(const ByteKeys& keys, std::ostream* out) { *out << keys.name; }

class PipedBytes : public testing::TestWithParam<ByteKeys> {};

TEST_P(PipedBytes, EveryByteIsAKey) {
  const real_game::Ending ending = real_game::run_piped(GetParam().keys);
  EXPECT_EQ(ending.exit_status, 0);
  const std::size_t menu = ending.output.find(menu_bottom);
  ASSERT_NE(menu, std::string::npos);
  const std::string after = ending.output.substr(menu + menu_bottom.size());
  EXPECT_EQ(after.substr(0, GetParam().answers.size()), GetParam().answers);
}

const std::string refused(refusal);

INSTANTIATE_TEST_SUITE_P(
    Bytes, PipedBytes,
    testing::Values(ByteKeys{"escape_sequence", "\x1b[A3", "\n" + refused + "[\n" + refused + "A\n" + refused + "3\n"},
                    ByteKeys{"nul", std::string("\0" "3", 2), "\n" + refused + "3\n"}),
    [](const testing::TestParamInfo<ByteKeys>& info) { return std::string(info.param.name); });

}  // namespace
