// One key press is one key on a terminal, whatever bytes it sends: a
// character beyond ASCII is one key, refused once and never echoed, and a
// pause takes it whole. A name, typed ahead of its prompt or at it, is
// echoed and edited by the game key by key: an erase takes back a whole
// character, an arrow moves the cursor, Ctrl-U erases the line, and any
// other control shows nothing and stays out of the name.

#include "made_locale.hpp"
#include "screen_text.hpp"
#include "support/real_game.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using real_game::Game;

struct Typed {
  const char* name;
  const char* sent;
};

void PrintTo(const Typed& typed, std::ostream* out) { *out << typed.name; }

class CharacterBeyondAscii : public testing::TestWithParam<Typed> {};

// Refused once, nothing of it echoed, and the menu takes the next key.
TEST_P(CharacterBeyondAscii, IsOneKeyAtTheMenu) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  game.type(GetParam().sent);
  const std::size_t refused = game.wait_past(refusal, menu);
  game.type("1");
  game.wait_past("This is how you play the game!!!", refused);
  EXPECT_EQ(game.output().substr(menu, refused - menu), "\r\n" + std::string(refusal));
  EXPECT_EQ(game.output().substr(refused, 3), "1\r\n") << "refused more than once";
}

INSTANTIATE_TEST_SUITE_P(Keys, CharacterBeyondAscii,
                         testing::Values(Typed{"EAcute", "\xc3\xa9"}, Typed{"Monkey", "\xf0\x9f\x90\x92"}),
                         [](const testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

// Any key will do at a pause: é ends it whole, and leaves nothing over for
// the menu that follows.
TEST(KeyPressOnATerminal, ACharacterBeyondAsciiIsOneKeyAtAPause) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  game.type("1");
  const std::size_t paused = game.wait_past(pause_words, menu);
  game.type("\xc3\xa9");
  const std::size_t menu_again = game.wait_past(menu_box_end, game.wait_past(menu_end, paused));
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, menu_again);
  EXPECT_EQ(game.output().substr(paused, 2), "\r\n") << "nothing echoed at the pause";
  EXPECT_EQ(game.output().substr(menu_again, answered - menu_again), "7\r\n" + std::string(refusal));
}

struct TypedAhead {
  const char* name;
  std::string sent;  // after "21" at the menu: a one-player game, then the name
  std::string echoed;
  std::string kept;
  std::vector<std::string> environment = {};
};

void PrintTo(const TypedAhead& typed, std::ostream* out) { *out << typed.name; }

class NameTypedAhead : public testing::TestWithParam<TypedAhead> {};

// Typed, Enter and all, before the game reads the name: the game echoes it
// after the prompt as the terminal would have, and keeps what it shows.
TEST_P(NameTypedAhead, IsEchoedAndEditedKeyByKey) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  game.type("21" + GetParam().sent);
  const std::string kept = GetParam().kept + ", here are the available difficulty levels";
  const std::size_t read = game.wait_past(", here are the available difficulty levels", menu);
  const std::size_t prompt = game.wait_past(name_prompt, menu);
  const std::string after_prompt = game.output().substr(prompt);
  EXPECT_EQ(after_prompt.substr(0, after_prompt.find('\x1b')), GetParam().echoed);
  EXPECT_NE(game.output().substr(0, read).find(kept), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTypedAhead,
    testing::Values(
        TypedAhead{"EraseTakesBackAWholeCharacter", "Zo\xc3\xa9\x7f\xc3\xab\r", "Zo\xc3\xa9\b \b\xc3\xab\r\n",
                   "Zo\xc3\xab"},
        TypedAhead{"TabAndUpAndDownShowNothing", "Ti\tm\x1b[A\x1b[Bo\r", "Timo\r\n", "Timo"},
        TypedAhead{"AnArrowMovesTheCursor", "Ann\x1b[De\r", "Ann\ben\bn\r\n", "Anen"},
        TypedAhead{"BackspaceErasesAsDeleteDoes", "Ann\ba\r", "Ann\b \ba\r\n", "Ana"},
        TypedAhead{"AnEraseBeforeAnyTextShowsNothing", "\x7f\bTim\r", "Tim\r\n", "Tim"},
        TypedAhead{"ANulByteShowsNothingAndEndsNothing", std::string("Ti\0m\r", 5), "Tim\r\n", "Tim"}),
    [](const testing::TestParamInfo<TypedAhead>& info) { return std::string(info.param.name); });

class NameTypedAtItsPrompt : public testing::TestWithParam<TypedAhead> {};

// Typed once the prompt is up, as a player types: the game's own editing,
// with the terminal in key mode throughout, shows and keeps the name as
// mended.
TEST_P(NameTypedAtItsPrompt, IsEditedAsTyped) {
  Game game(Game::Wiring::terminal, GetParam().environment);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  game.type("21");
  const std::size_t prompt = game.wait_past(name_prompt, menu);
  game.type(GetParam().sent);
  const std::size_t read = game.wait_past(", here are the available difficulty levels", prompt);
  const std::string after_prompt = game.output().substr(prompt, read - prompt);
  EXPECT_EQ(after_prompt.substr(0, after_prompt.find('\x1b')), GetParam().echoed);
  EXPECT_NE(after_prompt.find(GetParam().kept + ", here are the available difficulty levels"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTypedAtItsPrompt,
    testing::Values(
        TypedAhead{"LeftInTheMiddle", "Ann\x1b[De\r", "Ann\ben\bn\r\n", "Anen"},
        TypedAhead{"BackspaceOverAWideCharacter", "\xe6\x95\xb0\x7fZoe\r", "\xe6\x95\xb0\b\b  \b\bZoe\r\n",
                   "Zoe", {"LC_ALL=C.UTF-8"}},
        TypedAhead{"CtrlUErasesTheLine", "Ann\x15" "Bob\r", "Ann\b\b\b   \b\b\bBob\r\n", "Bob"},
        TypedAhead{"ALocaleThatIsNotThereReadsAsUtf8", "Zo\xc3\xab\r", "Zo\xc3\xab\r\n", "Zo\xc3\xab",
                   {"LC_ALL=xx_XX.ISO-8859-1"}},
        // A character the locale cannot print (U+0378 has no meaning yet)
        // is still drawn, in one cell.
        TypedAhead{"ACharacterTheLocaleCannotPrintTakesOneCell", "Zo\xcd\xb8\x7f" "e\r",
                   "Zo\xcd\xb8\b \be\r\n", "Zoe", {"LC_ALL=C.UTF-8"}},
        // With no locale to ask, a character is taken to fill one cell.
        TypedAhead{"ALocaleThatIsNotThereGivesACharacterOneCell", "Zo\xc3\xab\x7f\xe6\x95\xb0\x7f" "e\r",
                   "Zo\xc3\xab\b \b\xe6\x95\xb0\b \be\r\n", "Zoe", {"LC_ALL=xx_XX.UTF-8"}}),
    [](const testing::TestParamInfo<TypedAhead>& info) { return std::string(info.param.name); });

// On a terminal whose locale is ISO 8859-1 a letter beyond ASCII is one
// byte, and a name keeps it: shown, erased and kept a byte a letter, where
// a UTF-8 terminal would take the byte for no character at all.
TEST(KeyPressOnATerminal, ANameTypedInALatin1LocaleKeepsItsLetters) {
  const e2e::MadeLocale latin1("de_DE", "ISO-8859-1");
  if (!latin1.made()) GTEST_SKIP() << "localedef cannot make de_DE.ISO-8859-1 here (Debian's locales)";
  Game game(Game::Wiring::terminal, latin1.environment());
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  game.type("21");
  const std::size_t prompt = game.wait_past(name_prompt, menu);
  game.type("J\xfc\x7f\xfcrgen\r");
  const std::size_t read = game.wait_past(", here are the available difficulty levels", prompt);
  const std::string after_prompt = game.output().substr(prompt, read - prompt);
  EXPECT_EQ(after_prompt.substr(0, after_prompt.find('\x1b')), "J\xfc\b \b\xfcrgen\r\n");
  EXPECT_NE(after_prompt.find("J\xfcrgen, here are the available difficulty levels"), std::string::npos);
}

// A line longer than any name, typed ahead, is shown as far as a name keeps
// it, its first 19 characters, and no further: what is shown is the name.
TEST(KeyPressOnATerminal, ALongNameTypedAheadIsShownAsFarAsItIsKept) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  game.type("21" + std::string(300, 'x') + "\r");
  const std::size_t read = game.wait_past(", here are the available difficulty levels", menu);
  const std::size_t prompt = game.wait_past(name_prompt, menu);
  const std::string after_prompt = game.output().substr(prompt);
  EXPECT_EQ(after_prompt.substr(0, after_prompt.find('\x1b')), std::string(19, 'x') + "\r\n");
  EXPECT_NE(game.output().substr(0, read).find(std::string(19, 'x') + ", here are"), std::string::npos);
  EXPECT_EQ(game.output().substr(0, read).find(std::string(20, 'x') + ", here are"), std::string::npos);
}

// On a terminal of 40 columns the 38-cell prompt leaves two cells for the
// name: erased back to its first letter, the cursor leaves the second row
// by moving up to the first row's last column, and there clears the wrap
// the terminal holds, so that the next letter lands where the b was.
TEST(KeyPressOnATerminal, ANameErasedBackAcrossTheScreensEdgeMovesUpToIt) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  game.resize(50, 40);
  game.type("21");
  const std::size_t prompt = game.wait_past(name_prompt, menu);
  game.type("abcdefghij" + std::string(9, '\x7f') + "z\r");
  const std::size_t read = game.wait_past("az, here are the available difficulty levels", prompt);
  const std::string echoed = game.output().substr(prompt, read - prompt);
  const std::string over_the_edge = "\r\x1b[1A\x1b[39C \r\x1b[39Cz";
  EXPECT_NE(echoed.find("abcdefghij"), std::string::npos);
  EXPECT_NE(echoed.find(over_the_edge), std::string::npos) << echoed;
}

}  // namespace
