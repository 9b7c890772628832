// The real game on a pseudo-terminal of its own, as a person at a terminal
// meets it: keys without Enter, one key press one key even when the terminal
// sends it as an escape sequence, a key typed while the game is busy shown
// once when it is read, key mode held for the whole run, a name's typing
// too, and a terminal left as it was found.

#include "screen_text.hpp"
#include "support/real_game.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using real_game::Game;

// The game takes up key mode at its first call and leaves it only to read a
// line. Polls for it with a bound.
bool awaits_a_key(const Game& game) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if ((game.terminal_modes().c_lflag & ICANON) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Key mode, flag by flag, as the game holds it while it sleeps or waits for
// a key: what a key press needs, and whether the terminal found it set.
struct ModeFlag {
  const char* name;
  tcflag_t termios::*field;
  tcflag_t bit;
  bool in_key_mode;
};

const ModeFlag key_mode_flags[] = {
    {"ICANON", &termios::c_lflag, ICANON, false},  // a key comes without Enter
    {"ECHO", &termios::c_lflag, ECHO, false},      // the game echoes a key, once
    {"IEXTEN", &termios::c_lflag, IEXTEN, false},  // Ctrl-V and Ctrl-O are keys like any other
    {"ICRNL", &termios::c_iflag, ICRNL, false},    // Enter arrives as 13, as on Windows
    {"ISIG", &termios::c_lflag, ISIG, true},       // Ctrl-C ends the game, Ctrl-Z stops it
};

// Each flag as key mode has it, a key read as soon as it comes, and every
// other setting as the terminal had it.
void expect_key_mode(const termios& modes, const termios& found) {
  termios expected = found;
  for (const ModeFlag& flag : key_mode_flags) {
    ASSERT_NE(found.*flag.field & flag.bit, 0u) << flag.name << " was not set to begin with";
    EXPECT_EQ((modes.*flag.field & flag.bit) != 0, flag.in_key_mode) << flag.name;
    if (!flag.in_key_mode) expected.*flag.field &= ~flag.bit;
  }
  EXPECT_EQ(modes.c_cc[VMIN], 1) << "VMIN";
  EXPECT_EQ(modes.c_cc[VTIME], 0) << "VTIME";
  expected.c_cc[VMIN] = 1;
  expected.c_cc[VTIME] = 0;
  EXPECT_TRUE(real_game::same_modes(modes, expected)) << "key mode as a whole, every other setting as found";
}

TEST(GameOnATerminal, TakesAKeyWithoutEnterAndEchoesIt) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_end, 0);
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, menu);
  EXPECT_NE(game.output().substr(menu, answered - menu).find('7'), std::string::npos);
  game.type("3");
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, 0);
  EXPECT_NE(ending.output.find("Thanks for playing!"), std::string::npos);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.found_modes()));
}

TEST(GameOnATerminal, EnterArrivesAsCarriageReturnAndIsNotEchoed) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_end, 0);
  game.type("\r");
  const std::size_t answered = game.wait_past(refusal, menu);
  // The menu's own end of line, then the refusal: no echoed character between.
  EXPECT_EQ(game.output().substr(menu, answered - menu).find_first_not_of(" *\r\n"),
            game.output().substr(menu, answered - menu).find("That"));
}

// No echo from the terminal while the game writes and sleeps, nor while a
// name is typed: the game edits and echoes the name itself.
TEST(GameOnATerminal, KeepsKeyModeEvenWhileANameIsTyped) {
  Game game(Game::Wiring::terminal);
  game.wait_past("|", 0);  // the title picture is up and the game is sleeping
  {
    SCOPED_TRACE("sleeping through the title");
    expect_key_mode(game.terminal_modes(), game.found_modes());
  }
  const std::size_t menu = game.wait_past(menu_end, 0);
  ASSERT_TRUE(awaits_a_key(game));
  {
    SCOPED_TRACE("waiting for a key at the menu");
    expect_key_mode(game.terminal_modes(), game.found_modes());
  }
  game.type("21");
  const std::size_t name = game.wait_past(name_prompt, menu);
  game.type("An");
  EXPECT_EQ(game.output().substr(name, game.wait_past("An", name) - name), "An") << "something before the echo";
  {
    SCOPED_TRACE("a name half typed");
    expect_key_mode(game.terminal_modes(), game.found_modes());
  }
}

// The name read gives key mode back: the key after a name is taken without
// Enter, and shown once, by the game.
TEST(GameOnATerminal, TakesTheKeyAfterANameWithoutEnter) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  ASSERT_TRUE(awaits_a_key(game));
  game.type("2");
  game.wait_past("(1/2) ", menu);
  ASSERT_TRUE(awaits_a_key(game));
  game.type("1");
  const std::size_t name = game.wait_past(name_prompt, menu);
  game.type("Ann\r");
  const std::size_t level = game.wait_past("Please choose one: ", name);
  expect_key_mode(game.terminal_modes(), game.found_modes());
  game.type("3");
  const std::size_t side =
      game.wait_past("Ann, would you like to be even or odd (e/o)? ", level, std::chrono::seconds(10));
  const std::size_t next_screen = game.output().find(clear, level);
  ASSERT_LT(next_screen, side);
  EXPECT_EQ(game.output().substr(level, next_screen - level), "3\r\n");
}

// A key typed during the title is not echoed into the picture; the menu
// that follows takes it, and it shows there once.
TEST(GameOnATerminal, AKeyTypedDuringTheTitleShowsOnceWhenTheMenuReadsIt) {
  Game game(Game::Wiring::terminal);
  const std::size_t picture = game.wait_past("NNNNNNNN |", 0);
  game.type("1");
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, picture));
  game.wait_past(pause_words, menu);
  const std::size_t menu_screen = game.output().rfind(clear, menu);
  ASSERT_NE(menu_screen, std::string::npos);
  EXPECT_EQ(game.output().substr(0, menu_screen).find('1'), std::string::npos) << "echoed into the title";
  EXPECT_EQ(game.output().substr(menu, 3), "1\r\n");
  EXPECT_NE(game.output().find("This is how you play the game!!!", menu), std::string::npos);
  game.type("x3");
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_EQ(ending.exit_status, 0);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.found_modes()));
}

// A name typed, Enter and all, before the game reads it: shown once, by the
// game, and read as typed.
TEST(GameOnATerminal, ANameTypedAheadIsShownOnceAndRead) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  game.type("21Ann\x7fna\r");
  const std::size_t read = game.wait_past("Anna, here are the available difficulty levels", menu);
  const std::string after_prompt =
      game.output().substr(game.wait_past(name_prompt, menu));
  EXPECT_EQ(after_prompt.substr(0, after_prompt.find('\x1b')), "Ann\b \bna\r\n");
  EXPECT_GT(read, menu);
}

TEST(GameOnATerminal, RestoresTheTerminalWhenInterruptedAtTheMenu) {
  Game game(Game::Wiring::terminal);
  game.wait_past(menu_end, 0);
  ASSERT_TRUE(awaits_a_key(game));
  game.send_signal(SIGINT);
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_FALSE(ending.exited);
  EXPECT_EQ(ending.signal_number, SIGINT);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.found_modes()));
}

struct KeyPress {
  const char* name;
  const char* sent;  // what the terminal sends for it
};

void PrintTo(const KeyPress& key, std::ostream* out) { *out << key.name; }

const KeyPress sequence_keys[] = {
    {"Up", "\x1b[A"},
    {"Home", "\x1b[H"},
    {"F1", "\x1bOP"},
    {"F5", "\x1b[15~"},
    {"CtrlRight", "\x1b[1;5C"},
    {"AltX", "\x1bx"},
};

class KeySentAsASequence : public testing::TestWithParam<KeyPress> {};

// Refused once, nothing of it echoed, and the next key is read as usual.
TEST_P(KeySentAsASequence, IsOneKeyAtTheMenu) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  ASSERT_TRUE(awaits_a_key(game));
  game.type(GetParam().sent);
  const std::size_t refused = game.wait_past(refusal, menu);
  // The next key may come at once: the terminal never echoes one itself.
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, refused);
  EXPECT_EQ(game.output().substr(menu, answered - menu),
            "\r\n" + std::string(refusal) + "7\r\n" + std::string(refusal));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySentAsASequence, testing::ValuesIn(sequence_keys),
                         [](const testing::TestParamInfo<KeyPress>& info) {
                           return std::string(info.param.name);
                         });

// Escape alone comes without waiting for another key: the refusal is there
// before anything else is typed.
TEST(GameOnATerminal, EscapeAloneIsOneKeyAtTheMenu) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  ASSERT_TRUE(awaits_a_key(game));
  std::size_t refused = menu;
  for (int press = 1; press <= 2; ++press) {
    game.type("\x1b");
    refused = game.wait_past(refusal, refused);
    ASSERT_TRUE(awaits_a_key(game));
  }
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, refused);
  EXPECT_EQ(game.output().substr(menu, answered - menu),
            "\r\n" + std::string(refusal) + "\r\n" + std::string(refusal) + "7\r\n" +
                std::string(refusal));
}

// A pause takes any key: an arrow ends it whole, and leaves nothing over for
// the menu that follows.
TEST(GameOnATerminal, AnArrowIsOneKeyAtAPause) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  ASSERT_TRUE(awaits_a_key(game));
  game.type("1");
  game.wait_past(pause_words, menu);
  ASSERT_TRUE(awaits_a_key(game));
  game.type("\x1b[B");
  const std::size_t menu_again = game.wait_past(menu_box_end, game.wait_past(menu_end, menu));
  ASSERT_TRUE(awaits_a_key(game));
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, menu_again);
  EXPECT_EQ(game.output().substr(menu_again, answered - menu_again), "7\r\n" + std::string(refusal));
}

// An arrow whose bytes come apart, as over a slow link, is still one key.
// A test build waits 2 s for the rest of a key, not a player's 50 ms
// (cmake/game_waits.cmake), so the rest is in time even when a busy machine
// holds this test back between its two writes; the player's time itself is
// tested on a clock of the test's own (tests/input/key_input_test.cpp).
TEST(GameOnATerminal, AnArrowSplitAcrossReadsIsOneKey) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  ASSERT_TRUE(awaits_a_key(game));
  game.type("\x1b");
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  game.type("[A");
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, game.wait_past(refusal, menu));
  EXPECT_EQ(game.output().substr(menu, answered - menu),
            "\r\n" + std::string(refusal) + "7\r\n" + std::string(refusal));
}

// Escape, then an arrow, in one write: two keys, neither echoed.
TEST(GameOnATerminal, EscapeThenAnArrowAreTwoKeys) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  ASSERT_TRUE(awaits_a_key(game));
  game.type("\x1b\x1b[A");
  const std::size_t refused_twice = game.wait_past(refusal, game.wait_past(refusal, menu));
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, refused_twice);
  EXPECT_EQ(game.output().substr(menu, answered - menu),
            "\r\n" + std::string(refusal) + "\r\n" + std::string(refusal) + "7\r\n" +
                std::string(refusal));
}

// NO_COLOR set to anything but "" asks for no colour; everything else the
// game writes, clears included, stays as it is.
struct ColourCase {
  const char* name;
  std::vector<std::string> environment;
  bool coloured;
};

void PrintTo(const ColourCase& colour_case, std::ostream* out) { *out << colour_case.name; }

const ColourCase colour_cases[] = {
    {"NoColorUnset", {}, true},
    {"NoColorSet", {"NO_COLOR=1"}, false},
    {"NoColorEmpty", {"NO_COLOR="}, true},
};

// Whether `screen` holds a colour code: ESC [, digits and semicolons, m.
bool has_a_colour_code(std::string_view screen) {
  for (std::size_t at = screen.find("\x1b["); at != std::string_view::npos; at = screen.find("\x1b[", at + 1)) {
    const std::size_t end = screen.find_first_not_of("0123456789;", at + 2);
    if (end != std::string_view::npos && screen[end] == 'm') return true;
  }
  return false;
}

class ColourOnATerminal : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourOnATerminal, PaintsBrightYellowOnBlueUnlessNoColorAsks) {
  Game game(Game::Wiring::terminal, GetParam().environment);
  const std::string screen = game.output().substr(0, game.wait_past(menu_end, 0));
  const bool any_colour = has_a_colour_code(screen);
  EXPECT_EQ(any_colour, GetParam().coloured);
  if (GetParam().coloured) {
    EXPECT_EQ(screen.find(game_colour), 0u) << "before anything else";
  }
  EXPECT_NE(screen.find(clear), std::string::npos) << "the screen is still cleared";
}

// Without colour, the bytes are those of a coloured game less its colour:
// every clear and every piece of text is still there, in the same order.
TEST(GameOnATerminal, WithNoColorWritesTheSameTextAndClears) {
  Game coloured(Game::Wiring::terminal);
  Game plain(Game::Wiring::terminal, {"NO_COLOR=1"});
  const std::string with_colour = coloured.output().substr(0, coloured.wait_past(menu_end, 0));
  const std::string without = plain.output().substr(0, plain.wait_past(menu_end, 0));
  ASSERT_EQ(with_colour.find(game_colour), 0u);
  EXPECT_EQ(without, without_painting(with_colour.substr(game_colour.size())));
  EXPECT_EQ(without.find(screen_painted), std::string::npos);
}

// A terminal without bce (GNU screen's default) erases in its own colours:
// after each clear the game blanks every cell in its colour itself.
TEST(GameOnATerminal, InColourPaintsTheWholeScreenAfterEachClear) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_end, 0);
  const std::string& output = game.output();
  std::size_t clears = 0;
  for (std::size_t at = output.find(clear); at < menu; at = output.find(clear, at + 1)) {
    ++clears;
    EXPECT_EQ(output.substr(at + clear.size(), screen_painted.size()), screen_painted) << "clear " << clears;
  }
  EXPECT_GE(clears, 2u) << "the title and the menu each clear the screen";
}

INSTANTIATE_TEST_SUITE_P(NoColor, ColourOnATerminal, testing::ValuesIn(colour_cases),
                         [](const testing::TestParamInfo<ColourCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
