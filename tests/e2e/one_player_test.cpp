// A one-player game against the real game's Monkey, played through pipes by
// a script that reads the screen before every answer, as a person would:
// the Monkey draws its moves by chance, so the script cannot know them.

#include "screen_text.hpp"
#include "support/real_game.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using real_game::Game;

// The first digit listed after the last "The available choices are: ".
char first_available_digit(const std::string& output, std::size_t from) {
  const std::string label = "The available choices are: ";
  const std::size_t at = output.rfind(label);
  EXPECT_NE(at, std::string::npos);
  EXPECT_GE(at, from);
  return output.at(at + label.size());
}

// The game's verdict, as the three lines that end it read.
struct Verdict {
  bool found = false;
  bool odd = false;
  bool ann_wins = false;
};

// Whether `text` starts with `part`, and if so the rest after it.
bool take(std::string_view& text, std::string_view part) {
  if (text.substr(0, part.size()) != part) return false;
  text.remove_prefix(part.size());
  return true;
}

// "The final number is N.", "The final number is even." or "... odd.", and
// who won, at the start of `text`; N is written with -0123456789.e+ only.
Verdict verdict_at(std::string_view text) {
  constexpr std::string_view final_number = "The final number is ";
  Verdict verdict;
  if (!take(text, final_number)) return verdict;
  const std::size_t line_end = text.find('\n');
  if (line_end == std::string_view::npos || line_end < 2 || text[line_end - 1] != '.') return verdict;
  const std::string_view number = text.substr(0, line_end - 1);
  if (number.find_first_not_of("-0123456789.e+") != std::string_view::npos) return verdict;
  text.remove_prefix(line_end + 1);
  if (!take(text, final_number)) return verdict;
  if (take(text, "odd.\n")) {
    verdict.odd = true;
  } else if (!take(text, "even.\n")) {
    return verdict;
  }
  if (take(text, "Ann is the winner!\n")) {
    verdict.ann_wins = true;
  } else if (!take(text, "The Monkey is the Winner!\n")) {
    return verdict;
  }
  verdict.found = true;
  return verdict;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(OnePlayerGame, MonkeyMovesFirstAndLastAndThePlayerIsAlwaysAnnounced) {
  Game game(Game::Wiring::pipes);
  std::size_t at = game.wait_past(menu_end, 0);
  game.type("2");
  at = game.wait_past("(1/2) ", at);
  game.type("1");
  at = game.wait_past("first name?  ", at);
  game.type("Ann\n");
  at = game.wait_past("Please choose one: ", at);
  game.type("3");
  at = game.wait_past("(e/o)? ", at);
  game.type("o");
  at = game.wait_past(pause_words, at);
  game.type(" ");
  at = game.wait_past("please enter a number to start: ", at);
  game.type("7");
  const std::size_t game_start = at;

  for (int human_moves = 0; human_moves <= 4; ++human_moves) {
    at = game.wait_past("It is the Monkey's turn!\n", at);
    at = game.wait_past(pause_words, at);
    game.type(" ");
    if (human_moves == 4) break;
    at = game.wait_past("Ann, it's your turn and you're trying to make it odd!\n", at);
    at = game.wait_past("Please enter an operator, and then an available number: ", at);
    game.type(std::string("+") + first_available_digit(game.output(), game_start));
  }
  at = game.wait_past("The final number is ", at);
  const std::size_t result = at;
  at = game.wait_past(pause_words, at);
  game.type(" ");
  game.wait_past(menu_end, at);
  game.type("3");
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, 0);

  const std::string played = ending.output.substr(game_start, result - game_start);
  EXPECT_EQ(count_of(played, "It is the Monkey's turn!"), 5u);
  EXPECT_EQ(count_of(played, "it's your turn"), 4u);
  EXPECT_EQ(count_of(played, "Ann, it's your turn"), 4u);
  // After the Monkey's fifth move the game is over: no one is announced.
  EXPECT_EQ(played.find("it's your turn", played.rfind("It is the Monkey's turn!")), std::string::npos);

  const std::string tail = ending.output.substr(result - std::string("The final number is ").size());
  const Verdict verdict = verdict_at(tail);
  ASSERT_TRUE(verdict.found) << tail;
  EXPECT_EQ(verdict.ann_wins, verdict.odd);
}

}  // namespace
