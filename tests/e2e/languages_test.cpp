// The real game in the player's language: chosen from the environment in
// gettext's order, written in the terminal's character set (a character
// the set lacks as its transliteration, never broken bytes), and as UTF-8
// through a pipe, where every language plays a whole game byte for byte as
// its committed transcript has it, against a friend and against the Monkey.

#include "made_locale.hpp"
#include "transcripts.hpp"
#include "support/real_game.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using real_game::Game;

struct EnvironmentCase {
  const char* name;
  std::vector<std::string> environment;
  const char* menu_line;
};

void PrintTo(const EnvironmentCase& environment_case, std::ostream* out) { *out << environment_case.name; }

class LanguageFromTheEnvironment : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LanguageFromTheEnvironment, NamesTheMenusLanguage) {
  Game game(Game::Wiring::pipes, GetParam().environment);
  game.close_input();
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_NE(ending.output.find(GetParam().menu_line), std::string::npos) << ending.output;
}

// The game's test start is in English (LANGUAGE=en); each case says what it
// changes. None of these locales need be installed.
INSTANTIATE_TEST_SUITE_P(
    Settings, LanguageFromTheEnvironment,
    testing::Values(
        EnvironmentCase{"language_in_the_c_locale", {"LANGUAGE=de"}, "* Willkommen bei Tallyquibble von Mara und Teodor!"},
        EnvironmentCase{"lc_all", {"LANGUAGE=", "LC_ALL=fr_FR.UTF-8"}, "* Bienvenue dans Tallyquibble"},
        EnvironmentCase{"lc_messages_before_lang",
                        {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=es_ES.UTF-8", "LANG=ja_JP.UTF-8"},
                        "* \xC2\xA1" "Bienvenido a Tallyquibble"},
        EnvironmentCase{"lang_last", {"LANGUAGE=", "LC_ALL=", "LANG=ja_JP.UTF-8"}, "Tallyquibble\xE3\x81\xB8"},
        EnvironmentCase{"fallback_list", {"LANGUAGE=pt_PT:pt_BR"}, "* Bem-vindo ao Tallyquibble"},
        EnvironmentCase{"first_with_a_catalog", {"LANGUAGE=sv:ru_RU"}, "Tallyquibble \xD0\xBE\xD1\x82 Mara"},
        EnvironmentCase{"english_asked_first", {"LANGUAGE=en_GB:de"}, "* Welcome to Tallyquibble, by Mara and Teodor!"},
        EnvironmentCase{"c_locale_alone", {"LANGUAGE=", "LC_ALL=C"}, "* Welcome to Tallyquibble, by Mara and Teodor!"}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

struct TerminalCase {
  const char* name;
  const char* language;
  const char* keys;  // typed once the menu stands
  const char* shown;
};

void PrintTo(const TerminalCase& terminal_case, std::ostream* out) { *out << terminal_case.name; }

class LatinOneTerminal : public testing::TestWithParam<TerminalCase> {};

TEST_P(LatinOneTerminal, ShowsTranslatedTextInItsCharacterSet) {
  const e2e::MadeLocale latin1("de_DE", "ISO-8859-1");
  if (!latin1.made()) GTEST_SKIP() << "localedef cannot make de_DE.ISO-8859-1 here (Debian's locales)";
  std::vector<std::string> environment = latin1.environment();
  environment.push_back(std::string("LANGUAGE=") + GetParam().language);
  Game game(Game::Wiring::terminal, environment);
  game.type(GetParam().keys);  // kept for the menu, typed ahead as a player may
  EXPECT_TRUE(game.wait_for(GetParam().shown)) << game.output();
  for (const char byte : game.output()) {
    EXPECT_NE(static_cast<unsigned char>(byte) & 0xE0, 0xC0u) << "a UTF-8 lead byte on a Latin-1 terminal";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LatinOneTerminal,
    testing::Values(TerminalCase{"umlaut_in_the_set", "de", "", "* Was m\xF6" "chtest du tun?"},
                    TerminalCase{"dash_as_a_hyphen", "de", "1", "dass sie gerade oder ungerade ist -  *"},
                    TerminalCase{"ligature_as_two_letters", "fr", "21Zo\r", "(2) Singe au cache-oeil."},
                    TerminalCase{"cyrillic_as_question_marks", "ru", "", "* ??? ????? ???????"}),
    [](const testing::TestParamInfo<TerminalCase>& info) { return std::string(info.param.name); });

TEST(Utf8Terminal, GetsTheCatalogsTextAsItIs) {
  Game game(Game::Wiring::terminal, {"LANGUAGE=ja"});
  EXPECT_TRUE(game.wait_for("* \xE4\xBD\x95\xE3\x82\x92\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x99\xE3\x81\x8B\xEF\xBC\x9F"))
      << game.output();
}

// A whole game of each kind in each language (English's are in
// piped_test.cpp): the game against the Monkey is the same every run, as
// the copy of the game the tests play draws the same values
// (tests/support/test_chance.cpp).
using PlayedGame = std::tuple<std::string, std::string>;  // script, language

class TranslatedGame : public testing::TestWithParam<PlayedGame> {};

TEST_P(TranslatedGame, IsWrittenByteForByteThroughAPipe) {
  const auto& [script, language] = GetParam();
  Game game(Game::Wiring::pipes, {"LANGUAGE=" + language});
  game.type(transcript(script + ".in"));
  game.close_input();
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_EQ(ending.output, transcript(script + "." + language + ".txt"));
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedGame,
                         testing::Combine(testing::Values("two_player_game", "one_player_game"),
                                          testing::Values("de", "es", "fr", "ja", "pt_BR", "ru")),
                         [](const testing::TestParamInfo<PlayedGame>& info) {
                           return std::get<0>(info.param) + "_" + std::get<1>(info.param);
                         });

}  // namespace
